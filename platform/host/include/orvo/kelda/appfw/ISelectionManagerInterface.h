// The host's selection manager: makes the reference lists that selections and browser updates
// are carried in.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {
class IEntityReferenceListInterface;
}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL

namespace orvo {
namespace kelda {
namespace appfw {

class ISelectionManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ISelectionManager)

    // Fills `list` (releasing what it held) with a new reference list of the selection
    // manager's making; left null when the host cannot make one.
    virtual void createEntityReferenceList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list) = 0;

protected:
    ~ISelectionManagerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
