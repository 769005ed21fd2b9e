/*
 * Compares engineering objects in two independent ways: ordering uses their ids through
 * GUIDCompare, while matching asks the host's equals.
 */
#include "Utilities/model/EOMCompare.h"

#include <utility>

#include "Utilities/model/GUIDCompare.h"
#include "framework/zel/GUIDDATA.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EOMObject = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>;

// Two null handles get the same zero id, so neither sorts before the other.
ZEL::PersistenceFW::CAEData::GUIDDATA idOf(const EOMObject& object) {
    return object ? object->getGUID() : ZEL::PersistenceFW::CAEData::GUIDDATA{};
}

}  // namespace

EOMCompare::EOMCompare() noexcept = default;

EOMCompare::EOMCompare(const EOMObject& object) noexcept : m_spEomObject(object) {}

EOMCompare::EOMCompare(const EOMCompare& other) noexcept = default;

EOMCompare::EOMCompare(EOMCompare&& other) noexcept = default;

EOMCompare& EOMCompare::operator=(const EOMCompare& other) noexcept = default;

EOMCompare& EOMCompare::operator=(EOMCompare&& other) noexcept {
    // Swapping the raw pointers keeps both reference counts right; the object held here before
    // lives on in the other comparator until that one lets go of it.
    std::swap(m_spEomObject.ptr, other.m_spEomObject.ptr);
    return *this;
}

EOMCompare::~EOMCompare() = default;

bool EOMCompare::lessThan(const EOMObject& a, const EOMObject& b) const {
    return GUIDCompare().lessThan(idOf(a), idOf(b));
}

bool EOMCompare::operator()(const EOMObject& a, const EOMObject& b) const { return lessThan(a, b); }

// The null test comes first, so the host is not called through a null a. Two nulls therefore do
// not match, although lessThan ranks them as equivalent.
bool EOMCompare::equals(const EOMObject& a, const EOMObject& b) const { return a && a->equals(b); }

bool EOMCompare::operator()(const EOMObject& x) const { return equals(m_spEomObject, x); }

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
