#include "tests/runtime/FormatCountOverride.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace {

std::atomic<const char*> s_format{nullptr};
std::atomic<int> s_count{0};

}  // namespace

// The test program's own vsnprintf comes before the C library's, for the library under test as
// well (hence shown, though the program hides its symbols); everything but the overridden count
// goes on to the next one: the C library's, or a sanitizer's in front of it.
extern "C" __attribute__((visibility("default"))) int vsnprintf(char* __restrict buffer,
                                                                std::size_t size,
                                                                const char* __restrict format,
                                                                std::va_list arguments) noexcept {
    if (buffer == nullptr && size == 0 && format == s_format.load()) {
        return s_count.load();
    }
    using Vsnprintf = int (*)(char*, std::size_t, const char*, std::va_list);
    static const auto next = reinterpret_cast<Vsnprintf>(dlsym(RTLD_NEXT, "vsnprintf"));
    return next(buffer, size, format, arguments);
}

namespace dromla {
namespace testing {

FormatCountOverride::FormatCountOverride(const char* format, int count) {
    s_count.store(count);
    s_format.store(format);
}

FormatCountOverride::~FormatCountOverride() { s_format.store(nullptr); }

}  // namespace testing
}  // namespace dromla
