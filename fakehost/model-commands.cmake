# Stand-in host objects of commands, entities and their collections.
target_sources(dromla_fake_host PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FakeEntity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeEntRef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeReferenceList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeReferenceListFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeEntRefContainerFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeEntityList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeRootManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeCmdProcessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeTypeRegistry.cpp
)
