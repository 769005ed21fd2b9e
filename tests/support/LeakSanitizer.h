// Whether the build runs LeakSanitizer (it comes with AddressSanitizer), under g++ and clang++
// alike: DROMLA_LEAK_SANITIZER is defined then, and LeakSanitizer's interface is included.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define DROMLA_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DROMLA_LEAK_SANITIZER 1
#endif
#endif

#ifdef DROMLA_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif
