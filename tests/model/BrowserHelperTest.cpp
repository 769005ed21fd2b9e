#include "Utilities/model/BrowserHelper.h"

#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "fakehost/FakeEventManager.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/BrowserHelperTables.h"
#include "tests/support/HostFixture.h"
#include "tests/support/InChildProcess.h"

namespace {

using dromla::testing::BrowserHelperTables;
using dromla::testing::FakeEventManager;
using dromla::testing::HostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::BrowserHelper;
using MBTab = BrowserHelper::MBTab;
using DomainIds = std::map<MBTab, std::int64_t>;

// Construction asks for these two in this order, so the model domain is lookup 0 and the study
// domain lookup 1.
const char* const kModelDomain = "orvo.kelda.appfw.Entity";
const char* const kStudyDomain = "ORVO.Plugins.ModelingPlugin.StudyManager";
const icu::UnicodeString kStudyType(u"Simulation.Dromla.MeshlessDromlaStudy");
const icu::UnicodeString kScenarioType(u"Simulation.Dromla.MeshlessDromlaScenario");

// The helper's tables live for the whole process: every test that fills them runs its body in
// a child process, which starts from the parent's empty tables.
class BrowserHelperTableTest : public dromla::testing::InChildProcess<HostFixture> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        events = &make<FakeEventManager>();
        onTearDown([this] { events->forgetCalls(); });
    }

    // Created in SetUp but not installed there, so each test decides which domains exist before a
    // helper can see the manager.
    FakeEventManager* events = nullptr;
};

TEST_F(BrowserHelperTableTest, TheFirstConstructionFillsBothTablesAndLaterOnesAskNothing) {
    inChild([this] {
        const std::int64_t model = events->defineDomain(kModelDomain);
        const std::int64_t study = events->defineDomain(kStudyDomain);
        install(Corvelle::eventManager_, *events);
        { BrowserHelper helper; }
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (DomainIds{{MBTab::Model, model}, {MBTab::Study, study}}));
        const auto types = BrowserHelperTables::typeTable();
        ASSERT_EQ(types.size(), 2u);
        EXPECT_EQ(types.at(kStudyType), MBTab::Study);
        EXPECT_EQ(types.at(kScenarioType), MBTab::Study);
        const auto lookups = events->calls("getDomainID");
        ASSERT_EQ(lookups.size(), 2u);
        EXPECT_EQ(lookups[0].name, kModelDomain);
        EXPECT_EQ(lookups[1].name, kStudyDomain);

        // With the record cleared, a call seen below can only come from the later constructions,
        // the copy or the assignment.
        events->forgetCalls();
        BrowserHelper other(MBTab::Study);
        BrowserHelper copy(other);
        copy = BrowserHelper(MBTab::None);
        EXPECT_TRUE(events->calls().empty());
        EXPECT_EQ(events->refCount(), 1) << "the helper keeps no event manager";
    });
}

// A failed lookup stores 0 for its own tab, never the id another lookup found; a stored 0 is
// kept like any other id.
TEST_F(BrowserHelperTableTest, ADomainTheHostDoesNotKnowGetsIdZero) {
    inChild([this] {
        const std::int64_t model = events->defineDomain(kModelDomain);
        install(Corvelle::eventManager_, *events);
        BrowserHelper helper;
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (DomainIds{{MBTab::Model, model}, {MBTab::Study, 0}}));

        // The study domain becomes known only after 0 was stored for it. The next construction
        // must leave that 0 alone: an entry's presence counts, not its value.
        events->defineDomain(kStudyDomain);
        events->forgetCalls();
        BrowserHelper later(MBTab::Study);
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (DomainIds{{MBTab::Model, model}, {MBTab::Study, 0}}));
        EXPECT_TRUE(events->calls().empty()) << "the domains are not asked for again";
    });
    // A new child starts again from empty tables, which the first child no longer has. This time
    // the model lookup fails, so 0 lands under Model while Study gets its own id.
    inChild([this] {
        const std::int64_t study = events->defineDomain(kStudyDomain);
        install(Corvelle::eventManager_, *events);
        BrowserHelper helper;
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (DomainIds{{MBTab::Model, 0}, {MBTab::Study, study}}));
    });
}

// The two tables fill independently. Without an event manager the type table gets its 2 entries,
// but the domain table stays empty instead of receiving zeros; stored zeros would be kept and
// would block the lookup after install.
TEST_F(BrowserHelperTableTest, WithoutEventManagerTheDomainTableWaitsForALaterConstruction) {
    inChild([this] {
        { BrowserHelper early; }
        EXPECT_TRUE(BrowserHelperTables::domainIds().empty());
        EXPECT_EQ(BrowserHelperTables::typeTable().size(), 2u);

        const std::int64_t model = events->defineDomain(kModelDomain);
        const std::int64_t study = events->defineDomain(kStudyDomain);
        install(Corvelle::eventManager_, *events);
        BrowserHelper later;
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (DomainIds{{MBTab::Model, model}, {MBTab::Study, study}}));
    });
}

class BrowserHelperTabTest : public HostFixture, public ::testing::WithParamInterface<MBTab> {};

TEST_P(BrowserHelperTabTest, StudyTypesBelongToTheStudyTabAndEveryOtherNameToTheHelpersOwn) {
    BrowserHelper helper(GetParam());
    EXPECT_EQ(helper.getMBTab(kStudyType), MBTab::Study);
    EXPECT_EQ(helper.getMBTab(kScenarioType), MBTab::Study);
    // Only whole names match, and case counts: a known type with a suffix, its lower-case form and
    // the empty name all fall back to the helper's own tab.
    EXPECT_EQ(helper.getMBTab(u"Simulation.Dromla.MeshlessDromlaStudyResult"), GetParam());
    EXPECT_EQ(helper.getMBTab(u"simulation.dromla.meshlessdromlastudy"), GetParam());
    EXPECT_EQ(helper.getMBTab(u""), GetParam());
    EXPECT_EQ(BrowserHelper(helper).getMBTab(u"Part"), GetParam()) << "a copy keeps the tab";
    // The target starts with a different tab, Study for a Model parameter and Model otherwise, so
    // the check fails if the assignment copies nothing.
    BrowserHelper assigned(GetParam() == MBTab::Model ? MBTab::Study : MBTab::Model);
    assigned = helper;
    EXPECT_EQ(assigned.getMBTab(u"Part"), GetParam()) << "an assignment takes the other's tab";
}

// The bare number 7 must come back like the named tabs: the helper returns its own tab without
// checking it.
INSTANTIATE_TEST_SUITE_P(Tabs, BrowserHelperTabTest,
                         ::testing::Values(MBTab::Model, MBTab::Study, MBTab::AnalysisReadiness,
                                           MBTab::OffendingObject, MBTab::None,
                                           static_cast<MBTab>(7)));

}  // namespace
