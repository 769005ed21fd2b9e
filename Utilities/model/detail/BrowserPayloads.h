// The payloads of model browser events and their writers.
#pragma once

#include <cstdint>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The nodes of an event and the properties that come with them.
struct NodeRecord {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface> entities;
    appfw::CmdParameters properties;
};

// The nodes updated, the attributes changed and the nodes those attributes belong to (null when
// the event carries no attributes).
struct NodeUpdateRecord {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface> nodes;
    appfw::CmdParameters attributes;
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>
        attributeNodes;
};

// One node inserted, by reference.
struct NodeInsertRecord {
    ZEL::PersistenceFW::CAEData::EntityReference node;
    appfw::CmdParameters properties;
};

// The entities removed, as the caller gave them.
struct NodeRemoveRecord {
    appfw::IEntities entities;
    appfw::CmdParameters properties;
    std::int64_t reserved = 0;
};

// Each writer replaces what `any` held; every handle written takes a reference of the variant's
// own, released with the variant.

// The bare entity pointer (null allowed), sealed under the entity interface's code.
void marshalEntityPointer(ZEL::ZELAny_24_8& any, appfw::IEntityInterface* node);
void marshalNodeRecord(ZEL::ZELAny_24_8& any, const NodeRecord& record);
void marshalNodeUpdateRecord(ZEL::ZELAny_24_8& any, const NodeUpdateRecord& record);
void marshalNodeInsertRecord(ZEL::ZELAny_24_8& any, const NodeInsertRecord& record);
void marshalNodeRemoveRecord(ZEL::ZELAny_24_8& any, const NodeRemoveRecord& record);
// The reference alone in its four-field record form, sealed under its own code.
void marshalFourFieldRecord(ZEL::ZELAny_24_8& any,
                            const ZEL::PersistenceFW::CAEData::EntityReference& reference);
// The context number of a command named in an event's properties.
ZEL::ZELAny_24_8 commandContextValue(std::int32_t context);

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
