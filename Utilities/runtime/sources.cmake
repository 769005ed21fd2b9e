# Runtime services: service lookup, values, texts, messages, logging, tasks, waits, sessions.
target_sources(DromlaPluginUtilities PRIVATE
)
