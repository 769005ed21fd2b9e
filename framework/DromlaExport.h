// The export macro of DromlaPluginUtilities: the only symbols the library shows are marked with it.
#pragma once

#if defined(_WIN32)
#if defined(DROMLA_PLUGIN_UTILITIES_BUILD)
#define DROMLA_API __declspec(dllexport)
#else
#define DROMLA_API __declspec(dllimport)
#endif
#else
#define DROMLA_API __attribute__((visibility("default")))
#endif

// Marks an inline member of an exported class that the library exports as well, as a DLL export
// of the class does with all its members: inline members are otherwise hidden here. The library
// makes sure to emit each one (framework/EmitInlineMembers.h).
#if defined(_WIN32)
#define DROMLA_INLINE_API
#else
#define DROMLA_INLINE_API __attribute__((visibility("default")))
#endif
