/*
 * Packs a callable into a reference-counted invoker and posts it to the host GUI executive as one
 * request. The executive is fetched first, so without it the function returns before anything is
 * allocated. The invoker then passes from a local handle into a variant, and three named items
 * form the bunch that becomes the request's parameters.
 */
#include "Utilities/runtime/TaskHelper.h"

#include "Utilities/runtime/DataBunch.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "Utilities/runtime/detail/TaskInvoker.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"
#include "orvo/kelda/appfw/ZELIInvokerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

const char* const kTaskInvokerRequest = "ORVO.DromlaPlugin.TaskInvoker";
// Sent verbatim as the "method" value, spelling included.
const char* const kInvokeMethod = "ExecteSyncOnWorkThread";

}  // namespace

TaskHelper& TaskHelper::operator=(const TaskHelper&) { return *this; }
TaskHelper& TaskHelper::operator=(TaskHelper&&) noexcept { return *this; }

void TaskHelper::execteSyncOnWorkThread(std::function<void()>&& task, bool showWait) {
    ZEL::ZELSmartPointer<appfw::ZELIGuiExecutiveInterface> gui;
    gui = ServiceHelper::getGuiExeutive();
    if (!gui) return;

    ZEL::ZELSmartPointer<appfw::ZELIInvokerInterface> invoker;
    invoker.ptr = new TaskInvoker(task);
    // A new invoker has no references and setting `ptr` directly adds none, so this counts the
    // handle's own, which `reset` gives back.
    invoker.ptr->addRef();

    DataBunch::BunchItem invokerItem{"invoker", ZEL::makeInterfaceAny(invoker)};
    // From here on the variant's own reference keeps the invoker alive.
    invoker.reset();
    DataBunch::BunchItem methodItem{"method", ZEL::makeStringAny(kInvokeMethod)};
    DataBunch::BunchItem showWaitItem{"showWait", ZEL::ZELAny_24_8(showWait)};

    const DataBunch bunch{invokerItem, methodItem, showWaitItem};
    const ZEL::ZELAny_24_8 parameters = bunch.toZELAny();
    ZEL::ZELAny_24_8 answer;  // dropped unread
    gui->executeRequest(answer, kTaskInvokerRequest, parameters);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
