// The project of a host persistence session.
#pragma once

#include "ZEL/PersistenceFW/CAEData/ProjectInfo.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IProjectInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IProject)

    // Fills `info` with the project's information; a failed result leaves it as it was.
    virtual void getProjectInfo(ZEL::ZELResult_24_8& result, ProjectInfo& info) = 0;

protected:
    ~IProjectInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
