/*
 * Exposes the kernel's process-wide state to callers and lets them set its error policy. The
 * containers are read and changed under the kernel mutex and handed out as copies, so a result is
 * a snapshot that later calls do not alter. The live counts are atomics and are loaded without the
 * lock.
 */
#include "ZEL/StandIn/KernelProbe.h"

#include "KernelState.h"

namespace ZEL {
namespace StandIn {

std::vector<std::pair<std::string, ZELException_24::Creator>> registeredCreators() {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.creators;
}

std::size_t liveSequenceHeaders() { return detail::kernelState().liveSequenceHeaders.load(); }
std::size_t liveResultData() { return detail::kernelState().liveResultData.load(); }
std::size_t liveExceptions() { return detail::kernelState().liveExceptions.load(); }

// Looks up with `find`, so that asking about an id does not add an entry; an id without one
// answers 0.
std::size_t typeCodeInitLookups(std::uint64_t first, std::uint64_t second) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.initLookups.find({first, second});
    return found != state.initLookups.end() ? found->second : 0;
}

std::size_t typeCodeNameLookups(const std::string& typeName) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.nameLookups.find(typeName);
    return found != state.nameLookups.end() ? found->second : 0;
}

// Zero means either an id the kernel has no code for or a code without references outside the
// table.
std::size_t typeCodeReferences(std::uint64_t first, std::uint64_t second) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto found = state.codesById.find({first, second});
    return found != state.codesById.end() ? found->second->references.load() : 0;
}

std::vector<std::string> errorPolicyContexts() {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.policyContexts;
}

void setErrorPolicy(ErrorPolicy policy) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.errorPolicy = std::move(policy);
}

// Clears just the recorded lookups and contexts; creators, type codes, the error policy and the
// live counts stay.
void resetObservations() {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.initLookups.clear();
    state.nameLookups.clear();
    state.policyContexts.clear();
}

}  // namespace StandIn
}  // namespace ZEL
