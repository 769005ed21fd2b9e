// The host's application executive: how the application runs.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELIAppExecutiveInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELIAppExecutive)

    // True when the application runs without a user to answer pop-ups.
    virtual bool isNonInteractive() = 0;

protected:
    ~ZELIAppExecutiveInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
