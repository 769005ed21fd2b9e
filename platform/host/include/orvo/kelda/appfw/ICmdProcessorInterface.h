// The host's command processor.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ICmdProcessorInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ICmdProcessor)

protected:
    ~ICmdProcessorInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
