#include "fakehost/FakeReferenceList.h"

#include "fakehost/FakeEntRef.h"
#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeReferenceList::FakeReferenceList(std::string name) : FakeHostObject(std::move(name)) {}

FakeReferenceList::~FakeReferenceList() = default;

std::vector<FakeReferenceKey> FakeReferenceList::keys() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeReferenceKey> keys;
    for (const Entry& entry : m_entries)
        keys.push_back(entry.entRef ? entry.entRef->key() : entry.key);
    return keys;
}

std::vector<FakeEntRef*> FakeReferenceList::entRefs() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeEntRef*> objects;
    for (const Entry& entry : m_entries)
        if (entry.entRef != nullptr) objects.push_back(entry.entRef);
    return objects;
}

int FakeReferenceList::appendCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_appendCalls;
}

std::vector<FakeReferenceKey> FakeReferenceList::entRefLookups() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entRefLookups;
}

std::vector<orvo::kelda::appfw::IEntRefInterface*> FakeReferenceList::addEntRefCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_addEntRefCalls;
}

int FakeReferenceList::iteratorRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_iteratorRequests;
}

void FakeReferenceList::handOutNoIterator(bool on) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_noIterator = on;
}

void FakeReferenceList::append(const ZEL::PersistenceFW::CAEData::EntityReference& reference) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_appendCalls;
    m_entries.push_back(Entry{FakeReferenceKey::of(reference), nullptr});
}

void FakeReferenceList::getIterator(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface>&
        iterator) {
    std::vector<FakeReferenceKey> snapshot = keys();
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_iteratorRequests;
    if (m_noIterator) {
        iterator.reset();
        return;
    }
    m_iterators.push_back(std::make_unique<FakeReferenceIterator>(std::move(snapshot)));
    handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface>(
        iterator, m_iterators.back().get());
}

bool FakeReferenceList::findEntRef(
    const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3,
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef) {
    const FakeReferenceKey wanted{container.ptr, w1, w2, w3};
    std::lock_guard<std::mutex> guard(m_lock);
    m_entRefLookups.push_back(wanted);
    for (const Entry& entry : m_entries) {
        if (entry.entRef != nullptr && entry.entRef->key() == wanted) {
            handOut<orvo::kelda::appfw::IEntRefInterface>(entRef, entry.entRef);
            return true;
        }
    }
    return false;
}

void FakeReferenceList::addEntRef(
    const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef) {
    auto* object = dynamic_cast<FakeEntRef*>(entRef.ptr);
    std::lock_guard<std::mutex> guard(m_lock);
    m_addEntRefCalls.push_back(entRef.ptr);
    if (object == nullptr) return;  // only the stand-in's own objects can be listed
    for (const Entry& entry : m_entries)
        if (entry.entRef == object) return;
    m_entries.push_back(Entry{object->key(), object});
}

}  // namespace testing
}  // namespace dromla
