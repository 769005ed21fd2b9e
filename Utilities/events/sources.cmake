# Event wiring: dispatcher, host subscriptions, the plug-in's own domain.
target_sources(DromlaPluginUtilities PRIVATE
)
