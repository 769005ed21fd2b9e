// A stand-in host event manager that keeps subscriptions, really delivers, and records calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Domains and channels share one id counter, so their ids never meet. A subscription keeps a
// counted reference to its listener until it is removed or `dropSubscriptions` runs (register
// that with the fixture's `onTearDown` when a test may leave subscriptions behind). Delivery
// happens on the calling thread, outside the fake's own lock, so listeners may call back in.
// Every call is also noted in the test's operation log, when one was given. Safe to use from
// several threads at once.
class FakeEventManager : public FakeHostObject<ZEL::Framework::ZELIEventManagerInterface> {
public:
    using Listener = ZEL::Framework::ZELIEventListenerInterface;
    using ListenerHandle = ZEL::ZELSmartPointer<Listener>;

    // One call received, with what came with it (fields that do not apply stay at their default).
    struct Call {
        std::string operation;
        std::string name;
        std::int64_t id = 0;
        const Listener* listener = nullptr;
        std::int32_t mode = -1;
        std::vector<std::int32_t> eventTypes;
        std::int32_t eventId = 0;
        ZEL::ZELAny_24_8 data;  // the event's payload, of publishEvent and fireEvent
    };

    explicit FakeEventManager(std::string name = "FakeEventManager");
    ~FakeEventManager() override;

    // Makes the named domain known (as another component of the host would) and gives its id.
    std::int64_t defineDomain(const std::string& name);
    // Results of `operation` from now on carry this code and, when given, this text.
    void answerWith(const std::string& operation, std::int32_t code, const std::string& text = "");
    // Runs inside every addListener and addChannelListener, after the subscription is kept and
    // outside the fake's lock (null: nothing).
    void onSubscribe(std::function<void()> hook);
    // Runs inside every removeListener, before the subscription is ended and outside the fake's
    // lock (null: nothing); a hook that throws leaves the subscription in place.
    void onUnsubscribe(std::function<void()> hook);

    // The id of a known domain, 0 for a name the host does not know.
    std::int64_t domainId(const std::string& name) const;
    // Every call received, in order; only those of one operation.
    std::vector<Call> calls() const;
    std::vector<Call> calls(const std::string& operation) const;
    int callCount(const std::string& operation) const;
    // Forgets the recorded calls (domains and subscriptions stay).
    void forgetCalls();
    // How many subscriptions of that listener to that id are kept (0 or 1).
    int subscriptions(std::int64_t id, const Listener* listener) const;
    // Ends every subscription, releasing the listener references it held.
    void dropSubscriptions();

    void getDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                     std::int64_t* domainId) override;
    void createDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                        std::int64_t* domainId) override;
    void createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* channelId) override;
    void addListener(ZEL::ZELResult_24_8& result, std::int64_t domainId,
                     const ListenerHandle& listener, std::int32_t mode,
                     const ZEL::Framework::EventFilter& eventTypes) override;
    void addChannelListener(ZEL::ZELResult_24_8& result, std::int64_t channelId,
                            const ListenerHandle& listener, std::int32_t mode) override;
    void removeListener(ZEL::ZELResult_24_8& result, std::int64_t id,
                        const ListenerHandle& listener) override;
    // Delivers to every listener subscribed to the event's domain or channel whose event types
    // include the event's (an empty list takes every event).
    void publishEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                      std::int32_t mode) override;
    // Delivers to the one listener named, when it is subscribed to that event.
    void fireEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                   std::int32_t mode, const ListenerHandle& listener) override;

private:
    struct Subscription {
        std::int64_t id = 0;
        ListenerHandle listener;
        bool channel = false;
        std::vector<std::int32_t> eventTypes;
        std::int32_t mode = 0;
    };

    void record(std::string operation, std::string name = "", std::int64_t id = 0,
                const Listener* listener = nullptr, std::int32_t mode = -1,
                std::vector<std::int32_t> eventTypes = {}, std::int32_t eventId = 0,
                const ZEL::ZELAny_24_8& data = ZEL::ZELAny_24_8());
    void answer(const std::string& operation, ZEL::ZELResult_24_8& result) const;
    void subscribe(Subscription subscription);
    std::vector<ListenerHandle> listenersOf(const ZEL::Framework::ZELEvent& event) const;
    static bool takes(const Subscription& subscription, const ZEL::Framework::ZELEvent& event);

    mutable std::mutex m_mutex;
    std::map<std::string, std::int64_t> m_domains;
    std::int64_t m_nextId = 101;
    std::vector<Subscription> m_subscriptions;
    std::vector<Call> m_calls;
    std::map<std::string, std::pair<std::int32_t, std::string>> m_answers;
    std::function<void()> m_onSubscribe;
    std::function<void()> m_onUnsubscribe;
};

}  // namespace testing
}  // namespace dromla
