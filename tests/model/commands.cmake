# Tests of commands, entity editing, entity types and collection conversions.
dromla_add_gtest(model_stand_in_test ${CMAKE_CURRENT_LIST_DIR}/ModelStandInTest.cpp)
dromla_add_gtest(cmd_invoker_test ${CMAKE_CURRENT_LIST_DIR}/CmdInvokerTest.cpp)
dromla_add_gtest(edit_entity_helper_test ${CMAKE_CURRENT_LIST_DIR}/EditEntityHelperTest.cpp)
dromla_add_gtest(undo_redo_helper_test ${CMAKE_CURRENT_LIST_DIR}/UndoRedoHelperTest.cpp)
dromla_add_gtest(entity_type_id_test ${CMAKE_CURRENT_LIST_DIR}/EntityTypeIDTest.cpp)
dromla_add_gtest(ent_convert_test ${CMAKE_CURRENT_LIST_DIR}/EntConvertTest.cpp)
