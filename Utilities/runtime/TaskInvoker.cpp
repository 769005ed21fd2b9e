/*
 * Runs a stored callable and reports the outcome as a result code, dropping the callable once it
 * has returned.
 */
#include "Utilities/runtime/TaskInvoker.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

char TASK_INVOKER_NAME[] = "TASK_INVOKER_NAME";

TaskInvoker::TaskInvoker(const std::function<void()>& task) : m_task(task) {}

TaskInvoker::~TaskInvoker() = default;

ZEL::ZELResult_24_8 TaskInvoker::invoke() {
    // Starts as the failure, so the empty-task return needs no further setting.
    ZEL::ZELResult_24_8 result(ZEL::ZELResult_24_8::kGenericFailure);
    if (!m_task) return result;
    m_task();
    m_task = nullptr;
    result.releaseDataReference();
    result.code = 0;
    return result;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
