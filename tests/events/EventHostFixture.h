// The event tests' host: event manager, initializer service, and a clean dispatcher afterwards.
#pragma once

#include <cstdint>
#include <string>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/PluginEventManager.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "fakehost/DromlaPluginInitializer.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeGuiExecutive.h"
#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/EventListenerAccess.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {

// A stand-in event manager in the service cache and the plug-in's initializer service behind the
// host's service access; tear-down drops every registration and resets the default listener.
class EventHostFixture : public HostFixture {
protected:
    using EventHandler = orvo::kelda::plugin::dromla::EventHandler;
    using Corvelle = orvo::kelda::appfw::Corvelle;

    void SetUp() override {
        HostFixture::SetUp();
        manager = &make<FakeEventManager>();
        initializer = &make<DromlaPluginInitializer>();
        provider = &make<FakeServiceProvider>();
        access = &make<FakeServiceAccess>(provider);
        access->setService(DromlaPluginInitializer::kServiceName, *initializer);
        install(Corvelle::eventManager_, *manager);
        Corvelle::zelServiceAccess_ = access;
        ServiceHelper::setZELServiceAccess(access);
        orvo::kelda::plugin::dromla::PluginEventManager::Domain_Id = 0;
        orvo::kelda::plugin::dromla::PluginEventManager::Channel_Id = 0;
        // Newest first at tear-down: handlers, then the default listener, then the host.
        onTearDown([this] {
            manager->dropSubscriptions();
            access->setProvider(nullptr);
            ServiceHelper::setZELServiceAccess(access);
            ServiceHelper::releaseServices();
        });
        onTearDown([this] {
            Corvelle::zelServiceAccess_ = access;
            ::dromla::testing::EventListenerAccess::resetDefaultListener();
        });
        onTearDown([] { EventHandler::instance()->removeAllEventHandler(); });
    }

    // A GUI executive served by the provider, answering that channel id.
    FakeGuiExecutive& serveGuiExecutive(std::int64_t channelId) {
        auto& executive = make<FakeGuiExecutive>();
        executive.setGUIChannelId(channelId);
        provider->setService("orvo.kelda.appfw.GuiExecutive", executive);
        return executive;
    }

    // An event of that domain, as the host would deliver it.
    static ZEL::Framework::ZELEvent event(std::int64_t domainId, std::int32_t eventId = 1) {
        ZEL::Framework::ZELEvent record;
        record.domainId = domainId;
        record.eventId = eventId;
        return record;
    }

    // Publishes through the stand-in host: it delivers to the initializer when subscribed.
    void publish(std::int64_t domainId, std::int32_t eventId = 1) {
        ZEL::ZELResult_24_8 result;
        manager->publishEvent(result, event(domainId, eventId), 0);
    }

    using ServiceHelper = orvo::kelda::plugin::dromla::ServiceHelper;

    FakeEventManager* manager = nullptr;
    DromlaPluginInitializer* initializer = nullptr;
    FakeServiceProvider* provider = nullptr;
    FakeServiceAccess* access = nullptr;
};

}  // namespace testing
}  // namespace dromla
