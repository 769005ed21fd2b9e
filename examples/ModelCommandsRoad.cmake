# The model commands road and the stand-in host objects of commands and entities it runs on.
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelCommandsRoad.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeCommand.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeCmdProcessor.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeEntity.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeEntityList.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeEntRef.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeReferenceList.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeRootManager.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/FakeTypeRegistry.cpp
)
