/*
 * Reaches the private static handle m_spAdpMgr through an explicit template instantiation, where
 * access checks do not apply, and works on the library's own handle rather than a copy.
 */
#include "tests/support/EntityCompareAccess.h"

#include "Utilities/model/EntityCompare.h"
#include "tests/support/PrivateAccess.h"

namespace dromla {
namespace testing {

using AdapterHandle = ZEL::ZELSmartPointer<orvo::kelda::appfw::IInterfaceAdapterManagerInterface>;

struct EntityCompareAdapterSlot {
    using Type = AdapterHandle*;
    // Found only by argument-dependent lookup, which is why calls pass a tag object.
    friend Type privateMember(EntityCompareAdapterSlot);
};
template class PrivateAccess<EntityCompareAdapterSlot,
                             &orvo::kelda::plugin::dromla::EntityCompare::m_spAdpMgr>;

AdapterHandle& entityCompareAdapterManager() { return *privateMember(EntityCompareAdapterSlot{}); }

void resetEntityCompareAdapterManager() { privateMember(EntityCompareAdapterSlot{})->reset(); }

}  // namespace testing
}  // namespace dromla
