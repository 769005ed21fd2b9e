#include "Utilities/model/POCompare.h"

#include "Utilities/model/GUIDCompare.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::Assignments<POCompare>, kEmittedAssignments, {});

namespace {

using PersistentObject =
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>;

}  // namespace

bool POCompare::lessThan(const PersistentObject& a, const PersistentObject& b) const {
    return GUIDCompare().lessThan(getGUID(a), getGUID(b));
}

bool POCompare::operator()(const PersistentObject& a, const PersistentObject& b) const {
    return lessThan(a, b);
}

bool POCompare::equals(const PersistentObject& a, const PersistentObject& b) const {
    return GUIDCompare().equal(getGUID(a), getGUID(b));
}

ZEL::PersistenceFW::CAEData::GUIDDATA POCompare::getGUID(const PersistentObject& object) const {
    ZEL::PersistenceFW::CAEData::GUIDDATA id;
    // A null handle and an object whose id is zero are equivalent here, so a set ordered by this
    // class keeps only the first of them inserted.
    if (object) {
        ZEL::ZELResult_24_8 unread;
        object->getGUID(unread, id);
    }
    return id;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
