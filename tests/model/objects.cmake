# Tests of the comparators, the engineering-object adapter, bulk generation and the dependency graph.
dromla_add_gtest(id_comparator_tests
  ${CMAKE_CURRENT_LIST_DIR}/GUIDCompareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EOMCompareTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/POCompareTest.cpp
)
dromla_add_gtest(entity_id_set_tests ${CMAKE_CURRENT_LIST_DIR}/EntityIDSetTest.cpp)
