# Installs the library, its public headers, the stand-in platform beside it, and a package
# config so that a plug-in project can find_package(DromlaPluginUtilities).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS DromlaPluginUtilities ZELKernelUtil_24_8 corvelle kernel32 dromla_host_interfaces
  EXPORT DromlaPluginUtilitiesTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Headers of hidden internals stay out: a plug-in cannot use what they declare.
install(DIRECTORY framework Utilities
  DESTINATION include/DromlaPluginUtilities
  FILES_MATCHING PATTERN "*.h"
  PATTERN "CriticalSection.h" EXCLUDE
  PATTERN "EmitInlineMembers.h" EXCLUDE
  PATTERN "HandlerSnapshot.h" EXCLUDE
  PATTERN "LoggerLookup.h" EXCLUDE
  PATTERN "LogImpl.h" EXCLUDE
  PATTERN "ZELLogImpl.h" EXCLUDE
  PATTERN "TaskInvoker.h" EXCLUDE
  PATTERN "ModelOfCurrentSession.h" EXCLUDE
  PATTERN "ServiceProviderHelper.h" EXCLUDE
  PATTERN "BrowserPayloads.h" EXCLUDE
  PATTERN "ModelPersistenceRecord.h" EXCLUDE
  PATTERN "RecordWriter.h" EXCLUDE)
install(DIRECTORY platform/kernel/include/ platform/corvelle/include/ platform/host/include/
  DESTINATION include/DromlaPlatform
  FILES_MATCHING PATTERN "*.h")

set(DROMLA_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DromlaPluginUtilities)
install(EXPORT DromlaPluginUtilitiesTargets
  NAMESPACE DromlaPluginUtilities::
  DESTINATION ${DROMLA_CONFIG_DIR})
configure_package_config_file(cmake/DromlaPluginUtilitiesConfig.cmake.in
  ${PROJECT_BINARY_DIR}/DromlaPluginUtilitiesConfig.cmake
  INSTALL_DESTINATION ${DROMLA_CONFIG_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DromlaPluginUtilitiesConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/DromlaPluginUtilitiesConfig.cmake
  ${PROJECT_BINARY_DIR}/DromlaPluginUtilitiesConfigVersion.cmake
  DESTINATION ${DROMLA_CONFIG_DIR})
