// The host's comparison of entity references: equality, a strict order and a hash.
#pragma once

#include <cstdint>

#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IInterfaceAdapterManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IInterfaceAdapterManager)

    // True when both name the same entity.
    virtual bool equals(const ZEL::PersistenceFW::CAEData::EntityReference& first,
                        const ZEL::PersistenceFW::CAEData::EntityReference& second) = 0;
    // A strict weak order over references.
    virtual bool lessThan(const ZEL::PersistenceFW::CAEData::EntityReference& first,
                          const ZEL::PersistenceFW::CAEData::EntityReference& second) = 0;
    // Equal references hash alike.
    virtual std::int32_t hashCode(
        const ZEL::PersistenceFW::CAEData::EntityReference& reference) = 0;

protected:
    ~IInterfaceAdapterManagerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
