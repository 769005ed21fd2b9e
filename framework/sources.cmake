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
# Plug-in support helpers: service provider access, the current model, the message helper.
target_sources(DromlaPluginUtilities PRIVATE
  framework/appframe/pluginsupport/helpers/MessageHelper.cpp
)
# Their internals, which tests pin directly.
target_sources(dromla_library_internals PRIVATE
  framework/appframe/pluginsupport/helpers/detail/ServiceProviderHelper.cpp
  framework/appframe/pluginsupport/helpers/detail/ModelOfCurrentSession.cpp
)
