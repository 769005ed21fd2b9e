// The export macros of DromlaPluginUtilities: the only symbols the library shows are marked here.
//
// An exported class carries `DROMLA_API`, and the library exports its members, as a DLL export
// of the class does. Where a member is defined decides how:
// - Out of line, in the class's source, is the rule; special members too (`= default` there),
//   even an assignment that does nothing. The class's mark exports them.
// - Inline in the header only where a hot path needs it, such as the comparisons that an ordered
//   container calls in its inner loop. Such a member also carries `DROMLA_INLINE_API`: inline
//   members are hidden otherwise (-fvisibility-inlines-hidden), and a library whose own code never
//   calls one would not even emit it.
// - A constructor or destructor defaulted in the class, kept trivial because copies are passed by
//   value (a comparator to every algorithm), is not exported: neither g++ nor clang++ emits an
//   unused defaulted member for an attribute, and each caller defines its own.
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
