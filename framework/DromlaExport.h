// The export macros of DromlaPluginUtilities: the only symbols the library shows are marked here.
//
// An exported class carries `DROMLA_API`, and the library exports its members, as a DLL export
// of the class does. Where a member is defined decides how:
// - Out of line, in the class's source, is the rule, special members included.
// - Inline in the header only where a hot path needs it, such as the comparisons that an ordered
//   container calls in its inner loop. Such a member also carries `DROMLA_INLINE_API`: inline
//   members are hidden otherwise (-fvisibility-inlines-hidden), and a library whose own code never
//   calls one would not even emit it.
// - Special members defaulted in the class stay there where the class must stay trivial (the
//   classes without fields copy and assign trivially, and comparators are passed by value to every
//   algorithm). An assignment among them also carries `DROMLA_INLINE_API`, and the class's source
//   names it with `DROMLA_EMIT` (framework/detail/EmitDefaultedAssignments.h): neither g++ nor
//   clang++ emits an unused defaulted member for an attribute. Defaulted constructors and
//   destructors are trivial, have no body to export (a DLL export has none either), and each
//   caller defines its own.
//
// exported-members.txt names what the library exports (tools/exported-members.sh writes it), and
// a test fails when the library and the list differ either way.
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

// `used` makes every source of the library that sees the inline body emit it, called or not; the
// plug-in's own sources emit it only where they call it, as for any inline function.
#if defined(_WIN32)
#define DROMLA_INLINE_API
#elif defined(DROMLA_PLUGIN_UTILITIES_BUILD)
#define DROMLA_INLINE_API __attribute__((visibility("default"), used))
#else
#define DROMLA_INLINE_API __attribute__((visibility("default")))
#endif
