// The host's root manager: entities by reference and entity lists.
#pragma once

#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityInterface.h"
#include "orvo/kelda/appfw/IEntityListInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IRootManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IRootManager)

    // Fills `entity` with the entity behind the reference (null when there is none).
    virtual void getEntity(ZEL::ZELSmartPointer<IEntityInterface>& entity,
                           const ZEL::PersistenceFW::CAEData::EntityReference& reference) = 0;
    // Fills `list` with a new entity list of those entities, in order.
    virtual void toEntityList(ZEL::ZELSmartPointer<IEntityListInterface>& list,
                              const IEntities& entities) = 0;

protected:
    ~IRootManagerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
