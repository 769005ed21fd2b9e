# Stand-in host objects of the engineering-object model.
target_sources(dromla_fake_host PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FakeDependencyStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeEOMCore.cpp
)
