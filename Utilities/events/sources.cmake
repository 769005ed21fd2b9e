# Event wiring: dispatcher, host subscriptions, the plug-in's own domain.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/events/detail/CriticalSection.cpp
  Utilities/events/EventHandler.cpp
  Utilities/events/EventListener.cpp
  Utilities/events/ImproperLockException.cpp
  Utilities/events/PluginEventManager.cpp
)
