# Stand-in host objects of the model flush and the model browser.
target_sources(dromla_fake_host PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EventPayloads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeSelectionManager.cpp
)
