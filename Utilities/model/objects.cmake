# Comparators, the engineering-object adapter, bulk generation and the dependency graph.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/model/GUIDCompare.cpp
  Utilities/model/GUIDEuqanPred.cpp
  Utilities/model/EOMCompare.cpp
  Utilities/model/POCompare.cpp
  Utilities/model/EntityIDSet.cpp
  Utilities/model/EOMObjectAdapter.cpp
)
