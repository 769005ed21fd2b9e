// A fake host reference list: changeable list, read-only view and list of entity-reference
// objects in one object, as the host's lists are.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceIterator.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/IEntRefListInterface.h"

namespace dromla {
namespace testing {

class FakeEntRef;

// Entries are plain references (by `append`) or entity-reference objects (by `addEntRef`), in
// the order they came; the iterator delivers a plain entry as it was appended and an object
// entry as the object's own reference. The list keeps keys and plain pointers, no references:
// its entries are test-owned or made by the stand-in's factories.
class FakeReferenceList
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface,
                            ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface,
                            orvo::kelda::appfw::IEntRefListInterface> {
public:
    explicit FakeReferenceList(std::string name = "FakeReferenceList");
    ~FakeReferenceList() override;

    // The references the iterator would deliver now, as keys.
    std::vector<FakeReferenceKey> keys() const;
    // The entity-reference objects added, in order.
    std::vector<FakeEntRef*> entRefs() const;
    int appendCalls() const;
    int iteratorRequests() const;
    // Every findEntRef call, in order: the container and the three words as given.
    std::vector<FakeReferenceKey> entRefLookups() const;
    // The objects given to addEntRef, in order (a repeat included).
    std::vector<orvo::kelda::appfw::IEntRefInterface*> addEntRefCalls() const;
    // getIterator hands out no iterator from now on.
    void handOutNoIterator(bool on);

    void append(const ZEL::PersistenceFW::CAEData::EntityReference& reference) override;
    void getIterator(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface>&
            iterator) override;
    bool findEntRef(const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2,
                    std::uint32_t w3,
                    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef) override;
    void addEntRef(
        const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef) override;

private:
    struct Entry {
        FakeReferenceKey key;
        FakeEntRef* entRef;  // null for a plain reference
    };

    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<FakeReferenceIterator>> m_iterators;
    std::vector<FakeReferenceKey> m_entRefLookups;
    std::vector<orvo::kelda::appfw::IEntRefInterface*> m_addEntRefCalls;
    int m_appendCalls = 0;
    int m_iteratorRequests = 0;
    bool m_noIterator = false;
};

}  // namespace testing
}  // namespace dromla
