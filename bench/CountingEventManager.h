// The benchmarks' host event manager: it knows domains by name and counts, per id, the
// subscriptions and unsubscriptions it was asked for; it keeps no list that grows with the run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "bench/CountedHostObject.h"

namespace dromla {
namespace bench {

class CountingEventManager : public CountedHostObject<ZEL::Framework::ZELIEventManagerInterface> {
public:
    using Listener = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventListenerInterface>;

    // How often the id was subscribed (as a domain or as a channel) and unsubscribed.
    std::int64_t subscriptions(std::int64_t id) const;
    std::int64_t unsubscriptions(std::int64_t id) const;

    // A name the manager does not know fails the lookup; creating it gives it the next id.
    void getDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                     std::int64_t* domainId) override;
    void createDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                        std::int64_t* domainId) override;
    void createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* channelId) override;
    void addListener(ZEL::ZELResult_24_8& result, std::int64_t domainId, const Listener& listener,
                     std::int32_t mode, const ZEL::Framework::EventFilter& eventTypes) override;
    void addChannelListener(ZEL::ZELResult_24_8& result, std::int64_t channelId,
                            const Listener& listener, std::int32_t mode) override;
    void removeListener(ZEL::ZELResult_24_8& result, std::int64_t id,
                        const Listener& listener) override;
    // Events go nowhere.
    void publishEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                      std::int32_t mode) override;
    void fireEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                   std::int32_t mode, const Listener& listener) override;

private:
    static std::int64_t countOf(const std::map<std::int64_t, std::int64_t>& counts,
                                std::int64_t id);

    std::map<std::string, std::int64_t> m_domains;
    std::int64_t m_nextId = 1;
    std::map<std::int64_t, std::int64_t> m_subscriptions;
    std::map<std::int64_t, std::int64_t> m_unsubscriptions;
};

}  // namespace bench
}  // namespace dromla
