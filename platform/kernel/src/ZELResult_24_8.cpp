/*
 * Implements a result value that carries a code plus an optional list of text parameters held in a
 * separately allocated, reference-counted block. Copies share that block and raise its count,
 * while moves take the pointer over and leave the source without one. A result with no parameters
 * holds a null pointer, which the accessors treat as an empty list.
 */
#include "ZEL/ZELResult_24_8.h"

#include <atomic>
#include <vector>

#include "KernelState.h"

namespace ZEL {
namespace detail {

struct ResultData {
    ResultData() { kernelState().liveResultData.fetch_add(1, std::memory_order_relaxed); }
    ~ResultData() { kernelState().liveResultData.fetch_sub(1, std::memory_order_relaxed); }
    // Starts at one for the result that allocates the block, so addParam does not call
    // addDataReference.
    std::atomic<int> references{1};
    std::vector<std::string> params;
};

}  // namespace detail

ZELResult_24_8::ZELResult_24_8(const ZELResult_24_8& other) noexcept
    : code(other.code), m_data(other.m_data) {
    addDataReference();
}

ZELResult_24_8::ZELResult_24_8(ZELResult_24_8&& other) noexcept
    : code(other.code), m_data(other.m_data) {
    other.m_data = nullptr;
}

ZELResult_24_8& ZELResult_24_8::operator=(const ZELResult_24_8& other) noexcept {
    code = other.code;
    // Results that already share a block, including self-assignment, skip the release, which could
    // otherwise free the block still needed.
    if (m_data != other.m_data) {
        releaseDataReference();
        m_data = other.m_data;
        addDataReference();
    }
    return *this;
}

ZELResult_24_8& ZELResult_24_8::operator=(ZELResult_24_8&& other) noexcept {
    if (this != &other) {
        releaseDataReference();
        code = other.code;
        m_data = other.m_data;
        other.m_data = nullptr;
    }
    return *this;
}

ZELResult_24_8::~ZELResult_24_8() { releaseDataReference(); }

void ZELResult_24_8::addParam(const char* text) {
    if (m_data == nullptr) m_data = new detail::ResultData;
    m_data->params.emplace_back(text != nullptr ? text : "");
}

std::size_t ZELResult_24_8::getParamCount() const noexcept {
    return m_data != nullptr ? m_data->params.size() : 0;
}

std::string ZELResult_24_8::getParam(std::size_t index) const {
    if (m_data == nullptr || index >= m_data->params.size()) return std::string();
    return m_data->params[index];
}

void ZELResult_24_8::addDataReference() noexcept {
    if (m_data != nullptr) m_data->references.fetch_add(1, std::memory_order_relaxed);
}

void ZELResult_24_8::releaseDataReference() noexcept {
    // fetch_sub returns the previous count, so 1 means this was the last owner.
    if (m_data != nullptr && m_data->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete m_data;
    m_data = nullptr;
}

}  // namespace ZEL
