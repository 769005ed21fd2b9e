// A fake iterator over a host reference list: a snapshot of the list when it was made.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceIteratorInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"

namespace dromla {
namespace testing {

class FakeReferenceIterator
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface> {
public:
    explicit FakeReferenceIterator(std::vector<FakeReferenceKey> keys)
        : FakeHostObject("FakeReferenceIterator"), m_keys(std::move(keys)) {}

    // Each delivered reference carries a new container reference.
    bool next(ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        if (m_next >= m_keys.size()) return false;
        reference = m_keys[m_next++].toReference();
        return true;
    }

private:
    std::vector<FakeReferenceKey> m_keys;
    std::size_t m_next = 0;
};

}  // namespace testing
}  // namespace dromla
