// Makes the formatting count a chosen length for one format, so that a test can hand the log a
// message of any length without formatting it.
#pragma once

namespace dromla {
namespace testing {

// While it lives, counting `format` (formatting it into no buffer with size 0) gives `count`;
// every other formatting is the real one. The format is told apart by its address. Counting a
// message near the int range for real walks every character of it and takes seconds.
class FormatCountOverride {
public:
    FormatCountOverride(const char* format, int count);
    ~FormatCountOverride();

    FormatCountOverride(const FormatCountOverride&) = delete;
    FormatCountOverride& operator=(const FormatCountOverride&) = delete;
};

}  // namespace testing
}  // namespace dromla
