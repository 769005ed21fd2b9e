// Lets the library emit the assignments that its exported classes default in the class, so that
// they stay trivial: a DLL export of the class carries them, but no attribute makes g++ or
// clang++ emit an unused defaulted member, so the class's source takes their addresses. Used only
// in the library's sources; a Windows DLL export needs none of it.
#pragma once

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {
namespace detail {

// The addresses of T's copy assignment and, for `Assignments`, its move assignment: taking them
// makes the compiler emit the inline functions.
template <class T>
struct CopyAssignment {
    T& (T::*copy)(const T&) = &T::operator=;
};
template <class T>
struct Assignments {
    T& (T::*copy)(const T&) = &T::operator=;
    T& (T::*move)(T&&) = &T::operator=;
};

}  // namespace detail
}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo

// DROMLA_EMIT(type, name, value): a constant table of member addresses that the library keeps
// although nothing reads it, e.g. DROMLA_EMIT(detail::Assignments<GUIDCompare>, kAssignments, {}).
#if defined(_WIN32)
#define DROMLA_EMIT(type, name, ...)
#else
#define DROMLA_EMIT(type, name, ...) [[gnu::used]] constexpr type name = __VA_ARGS__
#endif
