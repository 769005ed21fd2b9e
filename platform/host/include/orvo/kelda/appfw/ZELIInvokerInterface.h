// A piece of work a module hands to the host, which runs it where and when it decides.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Implemented by modules, called by the host (possibly on its own work thread).
class ZELIInvokerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELIInvoker)

    // Runs the work; the code says whether there was any to run.
    virtual ZEL::ZELResult_24_8 invoke() = 0;

protected:
    ~ZELIInvokerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
