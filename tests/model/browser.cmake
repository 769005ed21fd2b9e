# Tests of the model flush, plug-in tools and the model browser.
dromla_add_gtest(model_helper_tests ModelHelperTest.cpp)
