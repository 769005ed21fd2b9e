// Where the timestamped host log hands its finished lines.
#pragma once

#include <string>

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// A sink for finished log lines; owned and deleted by `LogHelper`.
class LogImpl {
public:
    virtual ~LogImpl() = default;
    // Takes one finished line and the caller's level.
    virtual void write(const std::string& line, int level) = 0;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
