/*
 * Reads the log's m_bufferSize through a pointer to member that privateMember() returns for the
 * tag type.
 */
#include "tests/support/LogHelperAccess.h"

#include "tests/support/PrivateAccess.h"

namespace dromla {
namespace testing {

using orvo::kelda::plugin::dromla::LogHelper;

struct LogBufferSize {
    using Type = int LogHelper::*;
    friend Type privateMember(LogBufferSize);
};
// Access checks do not apply to the arguments of an explicit instantiation, so a private member
// can be named here.
template class PrivateAccess<LogBufferSize, &LogHelper::m_bufferSize>;

int LogHelperAccess::bufferSize(const LogHelper& log) {
    return log.*privateMember(LogBufferSize{});
}

}  // namespace testing
}  // namespace dromla
