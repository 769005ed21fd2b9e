// The host's persistence session: the open model and its project.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "ZEL/PersistenceFW/CAEData/IProjectInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IPersistenceSessionInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPersistenceSession)

    // Fills `model` with the session's model (left null when it has none); `result` says
    // whether the session could answer.
    virtual void getModel(ZEL::ZELResult_24_8& result, ZEL::ZELSmartPointer<IModelInterface>& model) = 0;
    // Fills `project` with the session's project (left null when it has none); `result` says
    // whether the session could answer.
    virtual void getProject(ZEL::ZELResult_24_8& result,
                            ZEL::ZELSmartPointer<IProjectInterface>& project) = 0;

protected:
    ~IPersistenceSessionInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
