// The host's model: the engineering content of one persistence session.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IAssemblyInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPartInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IModelInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IModel)

    // Fills `part` with the model's design part (left null when it has none).
    virtual void getDesignPart(ZEL::ZELResult_24_8& result,
                               ZEL::ZELSmartPointer<IPartInterface>& part) = 0;
    // Fills `assembly` with the model's root assembly (left null when it has none).
    virtual void getRootAssembly(ZEL::ZELResult_24_8& result,
                                 ZEL::ZELSmartPointer<IAssemblyInterface>& assembly) = 0;

protected:
    ~IModelInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
