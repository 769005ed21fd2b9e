// Domain ids by name: get-else-create and lookup-only getters, and the GUI channel id.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "tests/events/EventHostFixture.h"
#include "tests/support/ExceptionAssertions.h"

namespace dromla {
namespace testing {
namespace {

// One expected mapping from a getter to the domain name it must ask for. createsMissing tells
// whether an unknown name is created or answered with zero.
struct Getter {
    std::int64_t (*get)();
    const char* key;
    bool createsMissing;
};

using Handler = orvo::kelda::plugin::dromla::EventHandler;

// Keys must stay unique: in the test for unknown domains, a repeated key would find the domain
// created for an earlier row and make one call instead of two.
const std::vector<Getter>& getters() {
    static const std::vector<Getter> table = {
        {&Handler::getEntityDomainId, "orvo.kelda.appfw.Entity", false},
        {&Handler::getFilterChangeDomainId, "orvo.kelda.appfw.PickFilterEvent", true},
        {&Handler::getGeomDomainId, "GeomPluginEventDomain", false},
        {&Handler::getGeomModelDisplayDomainId, "orvo.kelda.plugin.geometry.ModelDisplayService",
         false},
        {&Handler::getGeomODMDomainId, "Tarvex.Plugins.GeomPlugin.OnDisplayMenu", false},
        {&Handler::getMissionsEventDomainId, "orvo.kelda.appfw.Missions", true},
        {&Handler::getModelPersistenceDomainId, "orvo.kelda.appfw.ModelPersistence", true},
        {&Handler::getModelingDomainId, "ORVO.Tarvex.Plugins.ModelingPlugin", true},
        {&Handler::getModesDomainId, "orvo.kelda.appfw.Modes", true},
        {&Handler::getMotionDomainId, "orvo.kelda.plugin.motion", true},
        {&Handler::getODMModeDomainId, "orvo.kelda.appfw.PluginODMDomain", true},
        {&Handler::getPivotDomainId, "orvo.kelda.appfw.PivotDataFW", true},
        {&Handler::getPluginOptsDomainId, "orvo.kelda.appfw.PluginOptionsEvents", true},
        {&Handler::getPostPluginDomainId, "ORVO.PostPluginDomain", true},
        {&Handler::getProcessorDomainId, "orvo.kelda.appfw.CmdProcessor", true},
        {&Handler::getRestorePanelValueToDefaultDomainId,
         "orvo.kelda.appfw.RestorePanelValueToDefaultDomainName", true},
        {&Handler::getSelectionDomainId, "orvo.kelda.appfw.SelectionManagerEvent", false},
        {&Handler::getStudyManagerDomainId, "ORVO.Plugins.ModelingPlugin.StudyManager", true},
        {&Handler::getUndoRedoDomainId, "orvo.kelda.appfw.UndoRedoFWEvent", true},
    };
    return table;
}

class EventDomainIdsTest : public EventHostFixture {};

TEST_F(EventDomainIdsTest, UnknownDomainsAreCreatedByGetElseCreateAndGiveZeroOtherwise) {
    for (const Getter& getter : getters()) {
        SCOPED_TRACE(getter.key);
        // The fixture's manager is shared by the whole loop, so the log is cleared to make
        // calls[0] belong to this getter.
        manager->forgetCalls();

        const std::int64_t id = getter.get();

        // Kept as a copy, so the getDomainId call further down does not change the log being
        // checked.
        const auto calls = manager->calls();
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].operation, "getDomainID");
        EXPECT_EQ(calls[0].name, getter.key);
        if (getter.createsMissing) {
            // Stops the test before calls[1] is read if the create call did not happen.
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[1].operation, "createDomainID");
            EXPECT_EQ(calls[1].name, getter.key);
            EXPECT_NE(id, 0);
            EXPECT_EQ(id, manager->domainId(getter.key));
            // Asking again by name must return the same id, which shows that the getter registered
            // the domain under this key.
            EXPECT_EQ(id, Handler::getDomainId(getter.key));
        } else {
            EXPECT_EQ(calls.size(), 1u);
            EXPECT_EQ(id, 0);
            // The zero must come from a plain lookup that left no domain behind.
            EXPECT_EQ(manager->domainId(getter.key), 0);
        }
    }
}

TEST_F(EventDomainIdsTest, KnownDomainsAreOnlyLookedUp) {
    for (const Getter& getter : getters()) {
        SCOPED_TRACE(getter.key);
        const std::int64_t known = manager->defineDomain(getter.key);
        // Cleared after defineDomain, so the counts below cover the getter alone.
        manager->forgetCalls();

        EXPECT_EQ(getter.get(), known);
        EXPECT_EQ(manager->callCount("getDomainID"), 1);
        EXPECT_EQ(manager->callCount("createDomainID"), 0);
    }
}

TEST_F(EventDomainIdsTest, ALookupOnlyDomainGivesZeroUntilSomebodyCreatesIt) {
    EXPECT_EQ(Handler::getGeomDomainId(), 0);
    // Asked twice to show that the first lookup did not create the domain. The last check then
    // shows that the earlier zero was not remembered once the domain exists.
    EXPECT_EQ(Handler::getGeomDomainId(), 0);
    const std::int64_t made = Handler::getDomainId("GeomPluginEventDomain");
    EXPECT_NE(made, 0);
    EXPECT_EQ(Handler::getGeomDomainId(), made);
}

TEST_F(EventDomainIdsTest, GetDomainIdPassesAnyNameUnchanged) {
    const std::int64_t id = Handler::getDomainId("");
    const auto calls = manager->calls();
    // An unknown name costs two calls, a lookup and then a create, and both must carry the name
    // exactly as it was given.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "");
    EXPECT_EQ(calls[1].name, "");
    EXPECT_EQ(id, manager->domainId(""));
}

TEST_F(EventDomainIdsTest, WithoutAnEventManagerEveryIdIsZeroAndNothingIsCalled) {
    // Drops the manager that the getters reach, while the fixture's own manager stays usable, so
    // its log can prove that no call arrived.
    Corvelle::eventManager_.reset();
    EXPECT_EQ(Handler::getDomainId("orvo.kelda.appfw.Modes"), 0);
    for (const Getter& getter : getters()) EXPECT_EQ(getter.get(), 0) << getter.key;
    EXPECT_TRUE(manager->calls().empty());
}

TEST_F(EventDomainIdsTest, GuiChannelIdComesFromTheGuiExecutive) {
    // Without the service the id is zero, and this result must not stick: the same getter has to
    // return 4711 as soon as the executive is served.
    EXPECT_EQ(Handler::getGUIChannelId(), 0);

    FakeGuiExecutive& executive = serveGuiExecutive(4711);
    EXPECT_EQ(Handler::getGUIChannelId(), 4711);
    EXPECT_EQ(Handler::getGUIChannelId(), 4711);
    // The channel id must come from the executive alone, with no domain lookup or creation in the
    // event manager.
    EXPECT_TRUE(manager->calls().empty());
    // Only the service cache keeps a reference.
    EXPECT_EQ(executive.refCount(), 1);
}

TEST_F(EventDomainIdsTest, AGuiExecutiveServiceWithoutItsInterfaceRaisesTheCastError) {
    // An event manager fake serves as the wrong object: it can be registered as a service but
    // lacks the GUI executive interface, so the failure comes from the cast and not from a missing
    // service.
    FakeEventManager& wrong = make<FakeEventManager>("NotAGuiExecutive");
    provider->setService("orvo.kelda.appfw.GuiExecutive", wrong);

    EXPECT_ZEL_SYSTEM_EXCEPTION(Handler::getGUIChannelId(), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.ZELIGuiExecutive failed. Object does not "
                                "implement the desired interface.");
    // The failed cast must give back any reference it took; a count of 2 here would mean that the
    // error path leaked one.
    EXPECT_EQ(wrong.refCount(), 1);  // the cache's
}

}  // namespace
}  // namespace testing
}  // namespace dromla
