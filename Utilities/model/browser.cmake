# Model flush, plug-in tools and the model browser.
target_sources(DromlaPluginUtilities PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PluginHelperTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrowserHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detail/BrowserPayloads.cpp
)
