# Comparators, the engineering-object adapter, bulk generation and the dependency graph.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/model/EntityCompare.cpp
  Utilities/model/EntityHashCompare.cpp
  Utilities/model/EntityEquanPred.cpp
  Utilities/model/EntityFastCompare.cpp
  Utilities/model/EntityW2Compare.cpp
  Utilities/model/GUIDCompare.cpp
  Utilities/model/GUIDEuqanPred.cpp
  Utilities/model/EOMCompare.cpp
  Utilities/model/POCompare.cpp
  Utilities/model/EntityIDSet.cpp
  Utilities/model/EOMObjectAdapter.cpp
  Utilities/model/GenerativeHelper.cpp
)
