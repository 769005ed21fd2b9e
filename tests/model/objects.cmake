# Tests of the comparators, the engineering-object adapter, bulk generation and the dependency graph.
dromla_add_gtest(id_comparator_tests
  ${CMAKE_CURRENT_LIST_DIR}/GUIDCompareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EOMCompareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/POCompareTest.cpp
)
dromla_add_gtest(entity_id_set_tests ${CMAKE_CURRENT_LIST_DIR}/EntityIDSetTest.cpp)
dromla_add_gtest(entity_comparator_tests ${CMAKE_CURRENT_LIST_DIR}/EntityCompareTest.cpp)
dromla_add_gtest(entity_fast_compare_tests ${CMAKE_CURRENT_LIST_DIR}/EntityFastCompareTest.cpp)
dromla_add_gtest(entity_w2_compare_tests ${CMAKE_CURRENT_LIST_DIR}/EntityW2CompareTest.cpp)
dromla_add_gtest(eom_object_adapter_tests ${CMAKE_CURRENT_LIST_DIR}/EOMObjectAdapterTest.cpp)
dromla_add_gtest(dependency_graph_tests ${CMAKE_CURRENT_LIST_DIR}/DependencyGraphTest.cpp)
dromla_add_gtest(generative_helper_tests ${CMAKE_CURRENT_LIST_DIR}/GenerativeHelperTest.cpp)
