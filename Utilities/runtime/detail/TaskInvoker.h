// The service object that carries one piece of the plug-in's work to the host.
#pragma once

#include <functional>

#include "ZEL/Framework/ZELServiceObjectImpl1.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELIInvokerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The name every task invoker reports: "TASK_INVOKER_NAME".
extern char TASK_INVOKER_NAME[];

// Runs its task once, when the host invokes it. Made on the heap with no references; it deletes
// itself when the host (or whoever holds it) releases the last one, from whichever thread that
// is. The invoke operation itself is not guarded: the host calls it from one thread at a time.
class TaskInvoker
    : public ZEL::Framework::ZELServiceObjectImpl1<
          ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELIInvokerInterface>, TASK_INVOKER_NAME> {
public:
    // Keeps a copy of the task; the caller's callable is left as it is.
    explicit TaskInvoker(const std::function<void()>& task);

    // Runs the task and drops it: code 0. Without a task (it ran already) nothing runs and the
    // code is the generic failure. An exception of the task passes to the caller, and the task
    // then stays held.
    ZEL::ZELResult_24_8 invoke() override;

protected:
    ~TaskInvoker() override;

private:
    std::function<void()> m_task;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
