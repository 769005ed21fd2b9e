/*
 * Keeps the text and flags of framework exceptions, the registry of creators and the path to the
 * error policy. Registry and policy live in the kernel state under its mutex, while creators and
 * policies are called only after it is released. Constructors and destructor keep the count of
 * live exceptions balanced.
 */
#include "ZEL/ZELException_24.h"

#include <algorithm>
#include <iostream>

#include "KernelState.h"

namespace ZEL {

ZELException_24::ZELException_24(bool heap) noexcept : m_heap(heap) {
    detail::kernelState().liveExceptions.fetch_add(1, std::memory_order_relaxed);
}

// The thrown flag travels with a copy, and the copy counts as one more live exception.
ZELException_24::ZELException_24(const ZELException_24& other)
    : std::exception(other), m_text(other.m_text), m_heap(false), m_thrown(other.m_thrown) {
    detail::kernelState().liveExceptions.fetch_add(1, std::memory_order_relaxed);
}

// Leaves the heap flag alone: it tells how this object was made, which assignment does not change.
ZELException_24& ZELException_24::operator=(const ZELException_24& other) {
    m_text = other.m_text;
    m_thrown = other.m_thrown;
    return *this;
}

ZELException_24::~ZELException_24() {
    detail::kernelState().liveExceptions.fetch_sub(1, std::memory_order_relaxed);
}

const char* ZELException_24::what() const noexcept { return m_text.c_str(); }

void ZELException_24::log() const {
    std::cerr << getTypeCode().getName() << ": " << m_text << '\n';
}

void ZELException_24::copyData(const ZELException_24& other) {
    if (this != &other) m_text = other.m_text;
}

void ZELException_24::registerCreator(std::string typeName, Creator creator) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.creators.emplace_back(std::move(typeName), creator);
}

void ZELException_24::unregisterCreator(std::string typeName, Creator creator) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The newest matching registration goes first, so nested load/unload pairs unwind in order.
    auto found = std::find(state.creators.rbegin(), state.creators.rend(),
                           std::make_pair(typeName, creator));
    // The base of a reverse iterator lies one past its element, hence the step first: if the last
    // of three creators matches, `found.base()` is index 3 and `next(found).base()` is index 2,
    // the one to erase.
    if (found != state.creators.rend()) state.creators.erase(std::next(found).base());
}

ZELException_24* ZELException_24::createByName(const std::string& typeName) {
    Creator creator = nullptr;
    {
        auto& state = detail::kernelState();
        std::lock_guard<std::mutex> lock(state.mutex);
        for (auto it = state.creators.rbegin(); it != state.creators.rend(); ++it)
            if (it->first == typeName) {
                creator = it->second;
                break;
            }
    }
    // Runs with the mutex free: it is not recursive, so a creator that used the registry would
    // otherwise block on it.
    return creator != nullptr ? creator() : nullptr;
}

ZELResult_24_8 ZELException_24::applyErrorPolicy(const std::string& context) const {
    StandIn::ErrorPolicy policy;
    {
        auto& state = detail::kernelState();
        std::lock_guard<std::mutex> lock(state.mutex);
        // The context is recorded even when no policy is set.
        state.policyContexts.push_back(context);
        policy = state.errorPolicy;
    }
    // Works on a copy taken under the lock, so the policy may itself call into the kernel; without
    // a policy, code 0 lets the raise go on.
    return policy ? policy(*this, context) : ZELResult_24_8(0);
}

}  // namespace ZEL
