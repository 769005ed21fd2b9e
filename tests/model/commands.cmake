# Tests of commands, entity editing, entity types and collection conversions.
dromla_add_gtest(model_stand_in_test ${CMAKE_CURRENT_LIST_DIR}/ModelStandInTest.cpp)
