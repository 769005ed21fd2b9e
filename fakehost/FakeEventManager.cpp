#include "fakehost/FakeEventManager.h"

#include <algorithm>
#include <utility>

namespace dromla {
namespace testing {

FakeEventManager::FakeEventManager(std::string name) : FakeHostObject(std::move(name)) {}

FakeEventManager::~FakeEventManager() {
    // The listeners may be gone already; a leak is reported by the fixture's reference check.
    for (Subscription& subscription : m_subscriptions) subscription.listener.ptr = nullptr;
}

std::int64_t FakeEventManager::defineDomain(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto known = m_domains.find(name);
    if (known != m_domains.end()) return known->second;
    const std::int64_t id = m_nextId++;
    m_domains[name] = id;
    return id;
}

void FakeEventManager::answerWith(const std::string& operation, std::int32_t code,
                                  const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[operation] = {code, text};
}

void FakeEventManager::onSubscribe(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onSubscribe = std::move(hook);
}

void FakeEventManager::onUnsubscribe(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onUnsubscribe = std::move(hook);
}

std::int64_t FakeEventManager::domainId(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto known = m_domains.find(name);
    return known == m_domains.end() ? 0 : known->second;
}

std::vector<FakeEventManager::Call> FakeEventManager::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<FakeEventManager::Call> FakeEventManager::calls(const std::string& operation) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Call> selected;
    for (const Call& call : m_calls) {
        if (call.operation == operation) selected.push_back(call);
    }
    return selected;
}

int FakeEventManager::callCount(const std::string& operation) const {
    return static_cast<int>(calls(operation).size());
}

void FakeEventManager::forgetCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

int FakeEventManager::subscriptions(std::int64_t id, const Listener* listener) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(
        m_subscriptions.begin(), m_subscriptions.end(), [&](const Subscription& subscription) {
            return subscription.id == id && subscription.listener.get() == listener;
        }));
}

void FakeEventManager::dropSubscriptions() {
    std::vector<Subscription> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_subscriptions);
    }
}

void FakeEventManager::getDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                                   std::int64_t* domainId) {
    record("getDomainID", domainName);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto known = m_domains.find(domainName);
    if (known == m_domains.end()) {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        return;
    }
    *domainId = known->second;
    answer("getDomainID", result);
}

void FakeEventManager::createDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                                      std::int64_t* domainId) {
    record("createDomainID", domainName);
    *domainId = defineDomain(domainName);
    std::lock_guard<std::mutex> lock(m_mutex);
    answer("createDomainID", result);
}

void FakeEventManager::createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* channelId) {
    record("createChannelID");
    std::lock_guard<std::mutex> lock(m_mutex);
    *channelId = m_nextId++;
    answer("createChannelID", result);
}

void FakeEventManager::addListener(ZEL::ZELResult_24_8& result, std::int64_t domainId,
                                   const ListenerHandle& listener, std::int32_t mode,
                                   const ZEL::Framework::EventFilter& eventTypes) {
    std::vector<std::int32_t> types(eventTypes.begin(), eventTypes.end());
    record("addListener", "", domainId, listener.get(), mode, types);
    subscribe({domainId, listener, false, types, mode});
    std::lock_guard<std::mutex> lock(m_mutex);
    answer("addListener", result);
}

void FakeEventManager::addChannelListener(ZEL::ZELResult_24_8& result, std::int64_t channelId,
                                          const ListenerHandle& listener, std::int32_t mode) {
    record("addChannelListener", "", channelId, listener.get(), mode);
    subscribe({channelId, listener, true, {}, mode});
    std::lock_guard<std::mutex> lock(m_mutex);
    answer("addChannelListener", result);
}

void FakeEventManager::removeListener(ZEL::ZELResult_24_8& result, std::int64_t id,
                                      const ListenerHandle& listener) {
    record("removeListener", "", id, listener.get());
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hook = m_onUnsubscribe;
    }
    if (hook) hook();
    std::vector<Subscription> removed;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();) {
        if (it->id == id && it->listener.get() == listener.get()) {
            removed.push_back(std::move(*it));
            it = m_subscriptions.erase(it);
        } else {
            ++it;
        }
    }
    answer("removeListener", result);
}

void FakeEventManager::publishEvent(ZEL::ZELResult_24_8& result,
                                    const ZEL::Framework::ZELEvent& event, std::int32_t mode) {
    record("publishEvent", "", event.domainId, nullptr, mode, {}, event.eventId, event.data);
    for (const ListenerHandle& listener : listenersOf(event)) listener->handleEvent(event);
    std::lock_guard<std::mutex> lock(m_mutex);
    answer("publishEvent", result);
}

void FakeEventManager::fireEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                                 std::int32_t mode, const ListenerHandle& listener) {
    record("fireEvent", "", event.domainId, listener.get(), mode, {}, event.eventId, event.data);
    for (const ListenerHandle& subscribed : listenersOf(event)) {
        if (subscribed.get() == listener.get()) {
            subscribed->handleEvent(event);
            break;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    answer("fireEvent", result);
}

void FakeEventManager::record(std::string operation, std::string name, std::int64_t id,
                              const Listener* listener, std::int32_t mode,
                              std::vector<std::int32_t> eventTypes, std::int32_t eventId,
                              const ZEL::ZELAny_24_8& data) {
    logOperation(operation.c_str());
    Call call;
    call.operation = std::move(operation);
    call.name = std::move(name);
    call.id = id;
    call.listener = listener;
    call.mode = mode;
    call.eventTypes = std::move(eventTypes);
    call.eventId = eventId;
    call.data = data;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(std::move(call));
}

void FakeEventManager::answer(const std::string& operation, ZEL::ZELResult_24_8& result) const {
    auto chosen = m_answers.find(operation);
    if (chosen == m_answers.end()) return;
    result.code = chosen->second.first;
    if (!chosen->second.second.empty()) result.addParam(chosen->second.second.c_str());
}

void FakeEventManager::subscribe(Subscription subscription) {
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto same = std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                                 [&](const Subscription& kept) {
                                     return kept.id == subscription.id &&
                                            kept.listener.get() == subscription.listener.get();
                                 });
        if (same != m_subscriptions.end()) {
            *same = std::move(subscription);
        } else {
            m_subscriptions.push_back(std::move(subscription));
        }
        hook = m_onSubscribe;
    }
    if (hook) hook();
}

std::vector<FakeEventManager::ListenerHandle> FakeEventManager::listenersOf(
    const ZEL::Framework::ZELEvent& event) const {
    std::vector<ListenerHandle> listeners;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Subscription& subscription : m_subscriptions) {
        if (takes(subscription, event) && !subscription.listener.isNull()) {
            listeners.push_back(subscription.listener);
        }
    }
    return listeners;
}

bool FakeEventManager::takes(const Subscription& subscription,
                             const ZEL::Framework::ZELEvent& event) {
    if (subscription.id != event.domainId) return false;
    if (subscription.channel || subscription.eventTypes.empty()) return true;
    return std::find(subscription.eventTypes.begin(), subscription.eventTypes.end(),
                     event.eventId) != subscription.eventTypes.end();
}

}  // namespace testing
}  // namespace dromla
