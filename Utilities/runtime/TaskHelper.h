// Hands a piece of the plug-in's work to the host, to run on the host's work thread.
#pragma once

#include <functional>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations only. Whether and when the task runs is the host's business: the post does
// not wait for it and learns nothing of its outcome.
class DROMLA_API TaskHelper {
public:
    // Only return the object: the class has no data.
    TaskHelper& operator=(const TaskHelper& other);
    TaskHelper& operator=(TaskHelper&& other) noexcept;

    // Wraps a copy of `task` in a task invoker and posts it to the host GUI executive as the
    // request "ORVO.DromlaPlugin.TaskInvoker" with "invoker", "method" and "showWait"; the
    // invoker then lives on the host's references only. `task` itself keeps its callable. No GUI
    // executive: nothing is made or posted. A GUI executive service without the GUI executive
    // interface: `ZEL::ZELSystemException_24`, before anything is made.
    static void execteSyncOnWorkThread(std::function<void()>&& task, bool showWait);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
