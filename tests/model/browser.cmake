# Tests of the model flush, plug-in tools and the model browser.
dromla_add_gtest(model_helper_tests ModelHelperTest.cpp)
# Library work started on several threads at once against the stand-in host.
dromla_add_gtest(model_concurrency_tests ModelConcurrencyTest.cpp)
dromla_add_gtest(plugin_helper_tool_tests PluginHelperToolTest.cpp)
dromla_add_gtest(browser_helper_tests BrowserHelperTest.cpp)
dromla_add_gtest(browser_helper_events_tests BrowserHelperEventsTest.cpp)
dromla_add_gtest(browser_helper_edits_tests BrowserHelperEditsTest.cpp)
