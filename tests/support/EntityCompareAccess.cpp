#include "tests/support/EntityCompareAccess.h"

#include "Utilities/model/EntityCompare.h"

namespace dromla {
namespace testing {

namespace {

using AdapterHandle = ZEL::ZELSmartPointer<orvo::kelda::appfw::IInterfaceAdapterManagerInterface>;

AdapterHandle& adapterSlot();

// An explicit instantiation may name a private member; the friend it defines hands the member
// out. This is the only place that reaches into the class.
template <AdapterHandle* Slot>
struct AdapterSlotAccess {
    friend AdapterHandle& adapterSlot() { return *Slot; }
};

template struct AdapterSlotAccess<&orvo::kelda::plugin::dromla::EntityCompare::m_spAdpMgr>;

}  // namespace

AdapterHandle& entityCompareAdapterManager() { return adapterSlot(); }

void resetEntityCompareAdapterManager() { adapterSlot().reset(); }

}  // namespace testing
}  // namespace dromla
