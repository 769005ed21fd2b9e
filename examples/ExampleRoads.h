// The roads the example plug-in walks, one per family of helpers; each prints a few lines.
#pragma once

namespace example {

// Typed casts (one granted, one refused) and command parameters through a variant.
void showFramework();
// Service lookup and cache, status messages, named values, localized texts.
void showServices();
// Logging, a task on the host's work thread, a wait bracket.
void showLoggingAndTasks();
// Event handlers, an event published through the host, the plug-in's own domain.
void showEvents();
// A host command with output, the same on the work thread, an entity attribute, a type name.
void showModelCommands();
// Engineering objects linked and unlinked in the dependency graph, ids in order, bulk generation.
void showModelObjects();

}  // namespace example
