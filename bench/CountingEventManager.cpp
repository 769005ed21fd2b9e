#include "bench/CountingEventManager.h"

#include "ZEL/ZELResult_24_8.h"

namespace dromla {
namespace bench {

std::int64_t CountingEventManager::subscriptions(std::int64_t id) const {
    return countOf(m_subscriptions, id);
}

std::int64_t CountingEventManager::unsubscriptions(std::int64_t id) const {
    return countOf(m_unsubscriptions, id);
}

void CountingEventManager::getDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                                       std::int64_t* domainId) {
    const auto known = m_domains.find(domainName);
    result.code = known != m_domains.end() ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    *domainId = known != m_domains.end() ? known->second : 0;
}

void CountingEventManager::createDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                                          std::int64_t* domainId) {
    const auto made = m_domains.emplace(domainName, m_nextId);
    if (made.second) ++m_nextId;
    result.code = 0;
    *domainId = made.first->second;
}

void CountingEventManager::createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* channelId) {
    result.code = 0;
    *channelId = m_nextId++;
}

void CountingEventManager::addListener(ZEL::ZELResult_24_8& result, std::int64_t domainId,
                                       const Listener&, std::int32_t,
                                       const ZEL::Framework::EventFilter&) {
    ++m_subscriptions[domainId];
    result.code = 0;
}

void CountingEventManager::addChannelListener(ZEL::ZELResult_24_8& result, std::int64_t channelId,
                                              const Listener&, std::int32_t) {
    ++m_subscriptions[channelId];
    result.code = 0;
}

void CountingEventManager::removeListener(ZEL::ZELResult_24_8& result, std::int64_t id,
                                          const Listener&) {
    ++m_unsubscriptions[id];
    result.code = 0;
}

void CountingEventManager::publishEvent(ZEL::ZELResult_24_8& result,
                                        const ZEL::Framework::ZELEvent&, std::int32_t) {
    result.code = 0;
}

void CountingEventManager::fireEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent&,
                                     std::int32_t, const Listener&) {
    result.code = 0;
}

std::int64_t CountingEventManager::countOf(const std::map<std::int64_t, std::int64_t>& counts,
                                           std::int64_t id) {
    const auto found = counts.find(id);
    return found != counts.end() ? found->second : 0;
}

}  // namespace bench
}  // namespace dromla
