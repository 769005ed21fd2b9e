# Commands, entity editing, entity types and collection conversions.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/model/CmdInvoker.cpp
)
