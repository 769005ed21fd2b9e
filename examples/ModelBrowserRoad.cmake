# The model browser road and the stand-in host objects of the model and its flush it runs on
# (the entities, root manager and command processor come with the model commands road).
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelBrowserRoad.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/EventPayloads.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakePFW.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakePersistenceSession.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeTrashBinFactory.cpp
)
