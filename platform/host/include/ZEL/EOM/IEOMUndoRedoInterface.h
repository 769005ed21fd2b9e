// The engineering-object model's undo tracking.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace EOM {

class IEOMUndoRedoInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMUndoRedo)

    // Writes whether tracking is off to `trackingOff`, and the host's second state flag to
    // `secondState`.
    virtual void getTrackingState(bool& trackingOff, bool& secondState) = 0;

protected:
    ~IEOMUndoRedoInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
