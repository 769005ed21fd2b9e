# Commands, entity editing, entity types and collection conversions.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/model/CmdInvoker.cpp
  Utilities/model/CreateEntityHelper.cpp
  Utilities/model/EditEntityHelper.cpp
  Utilities/model/UndoRedoHelper.cpp
  Utilities/model/EntityTypeID.cpp
  Utilities/model/EntConvert.cpp
)
