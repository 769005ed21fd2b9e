# The model-objects road and the stand-in's engineering-object model it runs on.
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelObjectsRoad.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeDependencyStore.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeEOMCore.cpp
)
