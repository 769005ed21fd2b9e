// An assembly of the host's model; the root assembly stands for the whole model tree.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IAssemblyInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IAssembly)

    // Writes the reference of the assembly's entity into `reference` (the container gets a
    // reference of its own); left unchanged, with a failed result, when there is none.
    virtual void getEntityReference(ZEL::ZELResult_24_8& result, EntityReference& reference) = 0;

protected:
    ~IAssemblyInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
