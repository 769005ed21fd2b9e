// Test support's view of the timestamped log's format buffer, which the log keeps to itself.
#pragma once

#include "Utilities/runtime/LogHelper.h"

namespace dromla {
namespace testing {

class LogHelperAccess {
public:
    // The format buffer's size in bytes.
    static int bufferSize(const orvo::kelda::plugin::dromla::LogHelper& log);
};

}  // namespace testing
}  // namespace dromla
