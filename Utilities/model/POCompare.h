// Order and equality of the host's persistent objects by their 128-bit ids.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Objects are ordered and equal by their ids (`IPersistentObjectInterface::getGUID`, unsigned
// words, first word first); a null handle counts as the zero id. The host's result is not
// examined: a failed query counts as whatever id the host wrote, the zero id when it wrote
// nothing. No reference of its own; whatever the host raises passes to the caller.
class DROMLA_API POCompare {
public:
    // No state: making or copying one touches nothing.
    POCompare() noexcept = default;
    POCompare(const POCompare& other) noexcept = default;
    // Nothing to assign: the object is returned unchanged.
    DROMLA_INLINE_API POCompare& operator=(const POCompare& other) noexcept = default;
    DROMLA_INLINE_API POCompare& operator=(POCompare&& other) noexcept = default;

    // Whether a's id is before b's id (one id query per non-null operand).
    bool lessThan(
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& a,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& b)
        const;
    // The same as `lessThan`, as the ordering argument of standard containers.
    bool operator()(
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& a,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& b)
        const;
    // Whether both ids have both words equal (two null handles are equal).
    bool equals(
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& a,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& b)
        const;

protected:
    // The object's id as the host writes it, starting from the zero id (null handle: zero).
    ZEL::PersistenceFW::CAEData::GUIDDATA getGUID(
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& object)
        const;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
