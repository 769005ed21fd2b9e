// An undo/redo command of the host: handed around, never called by the library.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IURCommandInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IURCommand)

protected:
    ~IURCommandInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
