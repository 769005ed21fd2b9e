# Stand-in host objects of commands, entities and their collections.
target_sources(dromla_test_support PRIVATE
  support/FakeEntity.cpp
  support/FakeEntRef.cpp
  support/FakeReferenceList.cpp
  support/FakeReferenceListFactory.cpp
  support/FakeEntRefContainerFactory.cpp
  support/FakeEntityList.cpp
  support/FakeRootManager.cpp
  support/FakeCommand.cpp
  support/FakeCmdProcessor.cpp
  support/FakeTypeRegistry.cpp
  support/ModelHostFixture.cpp
)
