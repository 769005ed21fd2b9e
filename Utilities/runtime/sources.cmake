# Runtime services: service lookup, values, texts, messages, logging, tasks, waits, sessions.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/runtime/ServiceHelper.cpp
  Utilities/runtime/DataBunch.cpp
  Utilities/runtime/LocalStr.cpp
  Utilities/runtime/MessageHandler.cpp
  Utilities/runtime/Logger.cpp
  Utilities/runtime/ScopeLog.cpp
  Utilities/runtime/LogHelper.cpp
  Utilities/runtime/detail/ZELLogImpl.cpp
  Utilities/runtime/TaskHelper.cpp
  Utilities/runtime/detail/TaskInvoker.cpp
  Utilities/runtime/ScopeWait.cpp
  Utilities/runtime/SessionManager.cpp
  Utilities/runtime/ISessionObserver.cpp
  Utilities/runtime/PluginEnv.cpp
  Utilities/runtime/ProductHelper.cpp
)
