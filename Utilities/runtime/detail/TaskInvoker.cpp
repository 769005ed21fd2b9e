/*
 * Runs a held callable for whoever invokes it and answers with a result code.
 */
#include "Utilities/runtime/detail/TaskInvoker.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

char TASK_INVOKER_NAME[] = "TASK_INVOKER_NAME";

TaskInvoker::TaskInvoker(const std::function<void()>& task) : m_task(task) {}

TaskInvoker::~TaskInvoker() = default;

ZEL::ZELResult_24_8 TaskInvoker::invoke() {
    if (!m_task) return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);
    m_task();
    // Emptying the function destroys its captures now, not at the invoker's last release.
    m_task = nullptr;
    return ZEL::ZELResult_24_8(0);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
