// The events road: a handler registered for a host domain, an event published through the
// stand-in host and delivered to it, and the same for the plug-in's own domain.
#include "examples/ExampleRoads.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/IZELEventHandler.h"
#include "Utilities/events/PluginEventManager.h"
#include "ZEL/Framework/ZELIServiceAccess.h"
#include "fakehost/DromlaPluginInitializer.h"
#include "fakehost/FakeEventManager.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace example {

namespace {

using orvo::kelda::plugin::dromla::EventHandler;
using orvo::kelda::plugin::dromla::PluginEventManager;

// The host's service access, serving only the plug-in's initializer service.
class InitializerAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    explicit InitializerAccess(dromla::testing::DromlaPluginInitializer& initializer)
        : m_initializer(initializer) {}
    virtual ~InitializerAccess() = default;

    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override {
        return {};
    }
    ZEL::ZELIService getService(ZEL::ZELResult_24_8& result, const std::string& name) override {
        if (name != dromla::testing::DromlaPluginInitializer::kServiceName) {
            result.code = ZEL::ZELResult_24_8::kGenericFailure;
            return {};
        }
        return m_initializer.handle<ZEL::ZELIServiceInterface>();
    }

private:
    dromla::testing::DromlaPluginInitializer& m_initializer;
};

// The plug-in's handler: prints what reaches it.
class PrintingHandler : public orvo::kelda::plugin::dromla::IZELEventHandler {
public:
    explicit PrintingHandler(std::string name) : m_name(std::move(name)) {}
    void handleEvent(std::int64_t domainId, const ZEL::Framework::ZELEvent& event) override {
        std::cout << "events: " << m_name << " received event " << event.eventId << " of domain "
                  << domainId << '\n';
    }

private:
    std::string m_name;
};

// The stand-in host lives as long as the process: the library's default listener keeps its
// reference to the initializer service until it is unloaded, and these are destroyed after it.
struct StandInHost {
    dromla::testing::DromlaPluginInitializer initializer;
    InitializerAccess access{initializer};
    dromla::testing::FakeEventManager manager{"EventManager"};
};

StandInHost& standInHost() {
    static StandInHost host;
    return host;
}

void printSubscriptions(const dromla::testing::FakeEventManager& manager) {
    for (const auto& call : manager.calls()) {
        if (call.operation != "addListener" && call.operation != "addChannelListener" &&
            call.operation != "removeListener") {
            continue;
        }
        std::cout << "events: the host received " << call.operation << " for id " << call.id;
        if (call.mode >= 0) std::cout << " with mode " << call.mode;
        if (!call.eventTypes.empty()) {
            std::cout << " and event types";
            for (std::int32_t type : call.eventTypes) std::cout << ' ' << type;
        }
        std::cout << '\n';
    }
}

// Returns the id of the domain it used.
std::int64_t hostDomainRoad(StandInHost& host) {
    PrintingHandler handler("the mode handler");
    EventHandler::instance()->addModeChangeEventHandler(&handler);
    const std::int64_t modes = EventHandler::getModesDomainId();

    // The host delivers to the plug-in's initializer, which hands the event to the dispatcher.
    ZEL::Framework::ZELEvent modeChanged;
    modeChanged.domainId = modes;
    modeChanged.eventId = 2;
    ZEL::ZELResult_24_8 result;
    host.manager.publishEvent(result, modeChanged, 0);
    const auto deliveries = host.initializer.deliveries();
    std::cout << "events: the dispatcher answered "
              << (deliveries.back().status == ZEL::Framework::HandleEventStatus::Handled
                      ? "handled"
                      : "not handled")
              << '\n';

    EventHandler::instance()->removeModeChangeEventHander(&handler);
    return modes;
}

void pluginDomainRoad() {
    PluginEventManager events;
    std::cout << "events: the plug-in's domain " << PluginEventManager::Domain_Name << " has id "
              << PluginEventManager::Domain_Id << '\n';
    PrintingHandler handler("the plug-in handler");
    EventHandler::instance()->addDomainEventHandler(PluginEventManager::Domain_Id, &handler);

    const ZEL::ZELResult_24_8 published = events.publishEvent(5, ZEL::ZELAny_24_8(42));
    std::cout << "events: publishing answered code " << published.code << '\n';

    EventHandler::instance()->removeDomainEventHandler(PluginEventManager::Domain_Id, &handler);
}

}  // namespace

void showEvents() {
    StandInHost& host = standInHost();
    auto& corvelle = orvo::kelda::appfw::Corvelle::eventManager_;
    ZEL::Framework::ZELIServiceAccess* previousAccess =
        orvo::kelda::appfw::Corvelle::zelServiceAccess_;
    corvelle = host.manager.handle<ZEL::Framework::ZELIEventManagerInterface>();
    orvo::kelda::appfw::Corvelle::zelServiceAccess_ = &host.access;

    const std::int64_t modes = hostDomainRoad(host);
    pluginDomainRoad();
    // At shutdown the plug-in drops whatever it still has registered (here each road already
    // removed its own handler, so nothing is left to unsubscribe).
    EventHandler::instance()->removeAllEventHandler();
    printSubscriptions(host.manager);
    const int kept = host.manager.subscriptions(modes, &host.initializer) +
                     host.manager.subscriptions(PluginEventManager::Domain_Id, &host.initializer);
    std::cout << "events: subscriptions the host still keeps for the initializer: " << kept << '\n';

    // The host shuts its event manager down.
    corvelle.reset();
    orvo::kelda::appfw::Corvelle::zelServiceAccess_ = previousAccess;
    std::cout << "events: references left on the event manager: " << host.manager.refCount()
              << '\n';
    std::cout << "events: references on the initializer: " << host.initializer.refCount()
              << ", the library's default listener's, kept until the library is unloaded (as"
                 " designed)\n";
}

}  // namespace example
