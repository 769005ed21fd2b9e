# Framework value types compiled into the library: the exception types and their registration.
target_sources(DromlaPluginUtilities PRIVATE
  framework/zel/DependencyManagerException.cpp
  framework/zel/FileNoAccessException.cpp
  framework/zel/IncompatiblePathsException.cpp
  framework/zel/TypeCodeException.cpp
  framework/zel/TypeRegistryException.cpp
  framework/zel/UndoRedoFWException.cpp
  framework/zel/FrameworkExceptionRegistration.cpp
)
