#include "fakehost/FakeEntRef.h"

#include <algorithm>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeEntRef::FakeEntRef(FakeReferenceKey key) : FakeHostObject("FakeEntRef"), m_key(key) {}

std::vector<FakeEntRef::Contents> FakeEntRef::contents() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_contents;
}

int FakeEntRef::containerRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_containerRequests;
}

int FakeEntRef::setContentsCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_setContentsCalls;
}

std::vector<std::uint32_t> FakeEntRef::contentIteratorRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_iteratorRequests;
}

void FakeEntRef::handOutNoIteratorFor(std::uint32_t contentId) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_noIteratorFor.push_back(contentId);
}

void FakeEntRef::getContentIds(ZEL::ZELResult_24_8& result,
                               ZEL::ZELSequence<std::uint32_t>& contentIds) {
    std::lock_guard<std::mutex> guard(m_lock);
    ZEL::ZELSequence<std::uint32_t> ids;
    for (const Contents& contents : m_contents) ids.push_back(contents.contentId);
    contentIds = ids;
    result.code = 0;
}

void FakeEntRef::getContentIterator(
    ZEL::ZELResult_24_8& result, std::uint32_t contentId,
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefContentIteratorInterface>& iterator) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_iteratorRequests.push_back(contentId);
    if (std::find(m_noIteratorFor.begin(), m_noIteratorFor.end(), contentId) !=
        m_noIteratorFor.end()) {
        iterator.reset();
        result.code = 0;
        return;
    }
    for (const Contents& contents : m_contents) {
        if (contents.contentId != contentId) continue;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> items;
        for (std::size_t i = 0; i < contents.first.size() && i < contents.second.size(); ++i)
            items.emplace_back(contents.first[i], contents.second[i]);
        m_iterators.push_back(std::make_unique<FakeEntRefContentIterator>(std::move(items)));
        handOut<orvo::kelda::appfw::IEntRefContentIteratorInterface>(iterator,
                                                                     m_iterators.back().get());
        result.code = 0;
        return;
    }
    iterator.reset();
    result.code = ZEL::ZELResult_24_8::kGenericFailure;
}

void FakeEntRef::getContainer(ZEL::ZELResult_24_8& result, ZEL::ZELIService& container) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_containerRequests;
    }
    handOut(container, m_key.container);
    result.code = 0;
}

void FakeEntRef::setContents(ZEL::ZELResult_24_8& result, std::uint32_t contentId,
                             const ZEL::ZELSequence<std::uint32_t>& first,
                             const ZEL::ZELSequence<std::uint32_t>& second) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_setContentsCalls;
    Contents stored{contentId, std::vector<std::uint32_t>(first.begin(), first.end()),
                    std::vector<std::uint32_t>(second.begin(), second.end())};
    result.code = 0;
    for (Contents& contents : m_contents) {
        if (contents.contentId == contentId) {
            contents = std::move(stored);
            return;
        }
    }
    m_contents.push_back(std::move(stored));
}

}  // namespace testing
}  // namespace dromla
