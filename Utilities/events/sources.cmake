# Event wiring: dispatcher, host subscriptions, the plug-in's own domain.
target_sources(DromlaPluginUtilities PRIVATE
  Utilities/events/EventHandler.cpp
  Utilities/events/EventListener.cpp
  Utilities/events/ImproperLockException.cpp
  Utilities/events/PluginEventManager.cpp
)
# The registry lock, which its tests take directly.
target_sources(dromla_library_internals PRIVATE
  Utilities/events/detail/CriticalSection.cpp
)
