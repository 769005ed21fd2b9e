// A fake entity-reference object: a container, three words, and contents by content id.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/IEntRefInterface.h"

namespace dromla {
namespace testing {

// Iterates the items of one content id: the pairs (first[i], second[i]).
class FakeEntRefContentIterator
    : public FakeHostObject<orvo::kelda::appfw::IEntRefContentIteratorInterface> {
public:
    explicit FakeEntRefContentIterator(std::vector<std::pair<std::uint32_t, std::uint32_t>> items)
        : FakeHostObject("FakeEntRefContentIterator"), m_items(std::move(items)) {}

    bool next(std::uint32_t& first, std::uint32_t& second) override {
        if (m_next >= m_items.size()) return false;
        first = m_items[m_next].first;
        second = m_items[m_next].second;
        ++m_next;
        return true;
    }

private:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_items;
    std::size_t m_next = 0;
};

// `setContents` stores the two word sequences of a content id (a later call for the same id
// replaces them); the content iterator pairs them element by element, up to the shorter one.
// The container is kept as a key (no reference) and handed out with a new reference.
// `handOutNoIteratorFor` makes the iterator of a content id null, with a success result.
class FakeEntRef : public FakeHostObject<orvo::kelda::appfw::IEntRefInterface> {
public:
    struct Contents {
        std::uint32_t contentId;
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> second;
    };

    explicit FakeEntRef(FakeReferenceKey key);

    const FakeReferenceKey& key() const noexcept { return m_key; }
    std::vector<Contents> contents() const;
    int containerRequests() const;
    int setContentsCalls() const;
    // The content ids asked for an iterator, in order.
    std::vector<std::uint32_t> contentIteratorRequests() const;
    // getContentIterator hands out a null iterator (and reports success) for `contentId`.
    void handOutNoIteratorFor(std::uint32_t contentId);

    void getContentIds(ZEL::ZELResult_24_8& result,
                       ZEL::ZELSequence<std::uint32_t>& contentIds) override;
    void getContentIterator(
        ZEL::ZELResult_24_8& result, std::uint32_t contentId,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefContentIteratorInterface>& iterator)
        override;
    void getContainer(ZEL::ZELResult_24_8& result, ZEL::ZELIService& container) override;
    void setContents(ZEL::ZELResult_24_8& result, std::uint32_t contentId,
                     const ZEL::ZELSequence<std::uint32_t>& first,
                     const ZEL::ZELSequence<std::uint32_t>& second) override;

private:
    FakeReferenceKey m_key;
    mutable std::mutex m_lock;
    std::vector<Contents> m_contents;
    std::vector<std::unique_ptr<FakeEntRefContentIterator>> m_iterators;
    int m_containerRequests = 0;
    int m_setContentsCalls = 0;
    std::vector<std::uint32_t> m_iteratorRequests;
    std::vector<std::uint32_t> m_noIteratorFor;
};

}  // namespace testing
}  // namespace dromla
