#include "Utilities/model/BrowserHelper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListFactoryInterface.h"
#include "fakehost/EventPayloads.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeReferenceKey.h"
#include "fakehost/FakeReferenceList.h"
#include "fakehost/HandOut.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "tests/model/BrowserHostFixture.h"
#include "tests/support/BrowserHelperTables.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::BrowserHelperTables;
using dromla::testing::FakeEntity;
using dromla::testing::FakeEventManager;
using dromla::testing::FakeReferenceKey;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::plugin::dromla::BrowserHelper;
using MBTab = BrowserHelper::MBTab;
using Entity = BrowserHelper::Entity;
using dromla::testing::listedKeys;

// An entity of this type is expected in the study domain, just like one from study(), even when
// the helper was built for another tab.
const icu::UnicodeString kScenarioType(u"Simulation.Dromla.MeshlessDromlaScenario");

// Adds nothing to the host fixture; it names the suite and is the common base of the parameterised
// suites below.
class BrowserHelperEventsTest : public dromla::testing::BrowserHostFixture {};

// One of the operations that publish the node itself.
struct NodeOperation {
    // Becomes the suffix of the test name, so it must be unique among the rows and hold nothing
    // but letters, digits and underscores, as GoogleTest requires.
    const char* name;
    void (BrowserHelper::*publish)(const Entity&);
    std::int32_t eventId;
    // Tells whether a null entity still produces an event, which then carries a null payload.
    bool publishesNull;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const NodeOperation& operation, std::ostream* out) { *out << operation.name; }

class BrowserHelperNodeTest : public BrowserHelperEventsTest,
                              public ::testing::WithParamInterface<NodeOperation> {};

// One default helper handles both nodes, so the two domains can come from nothing but the
// entities: the part falls back to the helper's tab, while the study node overrides it.
TEST_P(BrowserHelperNodeTest, TheNodeItselfGoesToItsTabsDomain) {
    inChild([this] {
        FakeEntity& node = part();
        FakeEntity& studyNode = study();
        BrowserHelper helper;
        (helper.*GetParam().publish)(handleOf(node));
        (helper.*GetParam().publish)(handleOf(studyNode));

        const auto calls = published();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].id, modelDomain);
        EXPECT_EQ(calls[1].id, studyDomain);
        for (const auto& call : calls) {
            EXPECT_EQ(call.eventId, GetParam().eventId);
            EXPECT_EQ(call.mode, 0);
        }
        // The payload is the entity's own pointer, not a reference to it, so identity is compared
        // here rather than a key.
        EXPECT_EQ(dromla::testing::decodeNodePayload(calls[0].data), pointerOf(node));
        EXPECT_EQ(dromla::testing::decodeNodePayload(calls[1].data), pointerOf(studyNode));
    });
}

// A null node has no type to choose a tab by, so the tab given to the constructor decides. Study
// is used because a default helper would publish in the model domain, and a fallback to that would
// show up here.
TEST_P(BrowserHelperNodeTest, ANullNodeIsPublishedInTheHelpersOwnTabOrNotAtAll) {
    inChild([this] {
        BrowserHelper helper(MBTab::Study);
        (helper.*GetParam().publish)(Entity());
        // The updateNode row ends in this branch. The return leaves the lambda alone, which is
        // enough because nothing follows it in the test.
        if (!GetParam().publishesNull) {
            EXPECT_TRUE(published().empty());
            return;
        }
        const auto call = onlyEvent();
        EXPECT_EQ(call.id, studyDomain);
        EXPECT_EQ(call.eventId, GetParam().eventId);
        EXPECT_EQ(dromla::testing::decodeNodePayload(call.data), nullptr);
    });
}

// Event ids are not unique to an operation: insertNode also sends 1 and updateNodes also sends 2,
// with other payloads. The id alone therefore doesn't tell how to decode the data.
INSTANTIATE_TEST_SUITE_P(
    Operations, BrowserHelperNodeTest,
    ::testing::Values(NodeOperation{"addNode", &BrowserHelper::addNode, 1, true},
                      NodeOperation{"updateNode", &BrowserHelper::updateNode, 2, false},
                      NodeOperation{"removeNode", &BrowserHelper::removeNode, 3, true}),
    [](const ::testing::TestParamInfo<NodeOperation>& info) {
        return std::string(info.param.name);
    });

// A study type wins over the tab of the helper, even over None, which otherwise suppresses the
// event.
TEST_F(BrowserHelperEventsTest, StudyTypesGoToTheStudyDomainWhateverTheHelpersTab) {
    inChild([this] {
        FakeEntity& studyNode = study();
        FakeEntity& scenario = makeEntity(u"scenario", kScenarioType);
        FakeEntity& node = part();
        for (MBTab tab : {MBTab::Model, MBTab::AnalysisReadiness, MBTab::None}) {
            BrowserHelper helper(tab);
            helper.addNode(handleOf(studyNode));
            helper.addNode(handleOf(scenario));
        }
        BrowserHelper none(MBTab::None);
        none.addNode(handleOf(node));
        // The part comes first and takes the None tab of the helper, so the study node behind it
        // is not published either.
        none.removeNodes(collection({&node, &studyNode}));

        const auto calls = published();
        // Three tabs times two study types give six calls; the two calls on the None helper add
        // nothing.
        ASSERT_EQ(calls.size(), 6u);
        for (const auto& call : calls) EXPECT_EQ(call.id, studyDomain);
    });
}

// These tabs differ from None: they do publish, under domain 0, and the zero is stored in the
// table like a real id.
TEST_F(BrowserHelperEventsTest, TabsWithoutDomainPublishInDomainZeroAndKeepThatEntry) {
    inChild([this] {
        FakeEntity& node = part();
        BrowserHelper readiness(MBTab::AnalysisReadiness);
        readiness.addNode(handleOf(node));
        BrowserHelper odd(static_cast<MBTab>(7));
        odd.updateNode(handleOf(node));

        const auto calls = published();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].id, 0);
        EXPECT_EQ(calls[1].id, 0);
        const auto ids = BrowserHelperTables::domainIds();
        // Checked before at(), which would throw for a missing key instead of reporting a failed
        // expectation.
        ASSERT_EQ(ids.count(MBTab::AnalysisReadiness), 1u);
        EXPECT_EQ(ids.at(MBTab::AnalysisReadiness), 0);
        EXPECT_EQ(ids.at(static_cast<MBTab>(7)), 0);
        EXPECT_EQ(ids.at(MBTab::Model), modelDomain);
        // The count doesn't grow with the number of helpers: it is two for the two built here and
        // also two in the copy assignment test, which builds three.
        EXPECT_EQ(events->callCount("getDomainID"), 2) << "no lookup for the tabs without domain";
    });
}

// When the host's event manager came late, a node operation of the Model or Study tab asks the
// host for its domain instead of settling on 0, and a later helper still fills what is missing.
TEST_F(BrowserHelperEventsTest, AnEventManagerThatComesLateStillGivesTheRealDomains) {
    inChild([this] {
        // Must come before the first helper is built, so that neither its constructor nor its
        // first call can obtain a domain.
        Corvelle::eventManager_.reset();
        BrowserHelper early;
        BrowserHelper readiness(MBTab::AnalysisReadiness);
        FakeEntity& node = part();
        FakeEntity& studyNode = study();
        early.addNode(handleOf(node));
        EXPECT_TRUE(BrowserHelperTables::domainIds().empty()) << "nothing without event manager";

        // The fixture still holds the fake after the reset above, so the same object can be put
        // back and its recorded calls stay readable.
        install(Corvelle::eventManager_, *events);
        readiness.addNode(handleOf(node));
        // The same helper that published nothing before now gets the model domain, so a failed
        // attempt leaves no lasting mark on it.
        early.addNode(handleOf(node));
        BrowserHelper later(MBTab::Study);
        later.addNode(handleOf(studyNode));

        const auto calls = published();
        // Four additions give three calls, because the one made without an event manager is
        // dropped and not sent later.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].id, 0);
        EXPECT_EQ(calls[1].id, modelDomain);
        EXPECT_EQ(calls[2].id, studyDomain);
        // The whole map is compared, so an entry for a further tab would fail the test as well as
        // a wrong id.
        EXPECT_EQ(BrowserHelperTables::domainIds(),
                  (std::map<MBTab, std::int64_t>{{MBTab::Model, modelDomain},
                                                 {MBTab::Study, studyDomain},
                                                 {MBTab::AnalysisReadiness, 0}}));
    });
}

// Uses the event id of addNode, but the payload is a record with a reference and a property
// instead of the bare entity pointer. A null node is skipped here, whereas addNode publishes it.
TEST_F(BrowserHelperEventsTest, InsertNodeSendsTheReferenceWithTheInsertProperty) {
    inChild([this] {
        FakeEntity& node = part();
        BrowserHelper helper;
        helper.insertNode(Entity());
        helper.insertNode(handleOf(node));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 1);
        const auto record = dromla::testing::decodeNodeInsertRecord(call.data);
        EXPECT_EQ(FakeReferenceKey::of(record.node), node.key());
        ASSERT_EQ(record.properties.size(), 1u);
        EXPECT_EQ(record.properties[0].name, "Insert");
        // The property counts by its name alone; its value stays empty.
        EXPECT_FALSE(record.properties[0].value.hasValue());
        EXPECT_EQ(record.properties[0].value.marshaller(), nullptr) << "an empty variant";
    });
}

TEST_F(BrowserHelperEventsTest, AddNodesSendsTheEntitiesReferencesInTheFirstOnesTab) {
    inChild([this] {
        FakeEntity& first = study("first");
        FakeEntity& second = part("second");
        BrowserHelper helper;
        // The first entity is listed twice on purpose: duplicates are kept, so three elements give
        // three references in the same order.
        helper.addNodes(collection({&first, &second, &first}));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, studyDomain) << "the first element decides for all";
        EXPECT_EQ(call.eventId, 9);
        const auto record = dromla::testing::decodeNodeRecord(call.data);
        EXPECT_EQ(listedKeys(record.entities),
                  (std::vector<FakeReferenceKey>{first.key(), second.key(), first.key()}));
        EXPECT_TRUE(record.properties.empty());
    });
}

// A collection operation that publishes the references of its entities.
struct ListingOperation {
    const char* name;
    void (BrowserHelper::*publish)(const IEntities&);
    std::int32_t eventId;
    // The two events carry different record types, so the row brings the decoder that extracts the
    // entity list from its payload.
    ZEL::ZELIServiceInterface* (*listOf)(const ZEL::ZELAny_24_8& payload);
};

void PrintTo(const ListingOperation& operation, std::ostream* out) { *out << operation.name; }

// Gives the record decoder the signature that the listOf field needs, so one test body can serve
// both record types.
ZEL::ZELIServiceInterface* listOfNodeRecord(const ZEL::ZELAny_24_8& payload) {
    return dromla::testing::decodeNodeRecord(payload).entities;
}

ZEL::ZELIServiceInterface* listOfNodeUpdateRecord(const ZEL::ZELAny_24_8& payload) {
    return dromla::testing::decodeNodeUpdateRecord(payload).nodes;
}

class BrowserHelperFirstElementTest : public BrowserHelperEventsTest,
                                      public ::testing::WithParamInterface<ListingOperation> {};

// Only the first element's type is asked for, and its tab takes the whole collection: entities
// of the other tab that follow it are published there too, and a first element of tab None
// keeps the others from being published at all.
TEST_P(BrowserHelperFirstElementTest, TheFirstElementsTabTakesTheWholeCollection) {
    inChild([this] {
        FakeEntity& bracket = part("bracket");
        FakeEntity& studyNode = study("study");
        FakeEntity& scenario = makeEntity(u"scenario", kScenarioType);
        BrowserHelper model;
        (model.*GetParam().publish)(collection({&bracket, &studyNode, &scenario}));
        (model.*GetParam().publish)(collection({&studyNode, &bracket, &bracket}));
        // The bracket has no tab of its own and takes None from the helper, so this third call
        // adds no event and the study node is lost with it.
        BrowserHelper none(MBTab::None);
        (none.*GetParam().publish)(collection({&bracket, &studyNode}));

        const auto calls = published();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].id, modelDomain);
        EXPECT_EQ(calls[1].id, studyDomain);
        for (const auto& call : calls) EXPECT_EQ(call.eventId, GetParam().eventId);
        EXPECT_EQ(listedKeys(GetParam().listOf(calls[0].data)),
                  (std::vector<FakeReferenceKey>{bracket.key(), studyNode.key(), scenario.key()}));
        EXPECT_EQ(listedKeys(GetParam().listOf(calls[1].data)),
                  (std::vector<FakeReferenceKey>{studyNode.key(), bracket.key(), bracket.key()}));
        // The bracket leads the first and third collections, the study node the second, and the
        // scenario none, which gives 2, 1 and 0 requests. Asking for the type of later elements
        // would raise these counts.
        EXPECT_EQ(bracket.typeNameRequests(), 2) << "asked only where it came first";
        EXPECT_EQ(studyNode.typeNameRequests(), 1);
        EXPECT_EQ(scenario.typeNameRequests(), 0);
    });
}

// The other two collection operations don't fit this contract: removeNodes sends entity pointers
// instead of a reference list, and addParts uses the model domain whatever comes first.
INSTANTIATE_TEST_SUITE_P(
    Operations, BrowserHelperFirstElementTest,
    ::testing::Values(ListingOperation{"addNodes", &BrowserHelper::addNodes, 9, &listOfNodeRecord},
                      ListingOperation{"updateNodes", &BrowserHelper::updateNodes, 2,
                                       &listOfNodeUpdateRecord}),
    dromla::testing::RowName());

// The helper goes from None to Study and back to None, so just the middle addition may publish. If
// the first assignment had no effect there would be no event, and if the second had none there
// would be two.
TEST_F(BrowserHelperEventsTest, CopyAssignmentTakesTheOtherHelpersTab) {
    inChild([this] {
        FakeEntity& node = part();
        const BrowserHelper studyHelper(MBTab::Study);
        BrowserHelper helper(MBTab::None);
        helper = studyHelper;
        helper.addNode(handleOf(node));
        helper = BrowserHelper(MBTab::None);
        helper.addNode(handleOf(node));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, studyDomain);
        EXPECT_EQ(call.eventId, 1);
        EXPECT_EQ(dromla::testing::decodeNodePayload(call.data), pointerOf(node));
        EXPECT_EQ(events->callCount("getDomainID"), 2) << "assignment asks the host nothing";
    });
}

// The record has room for attributes, but this operation fills in the node list alone and leaves
// the attribute fields empty or null.
TEST_F(BrowserHelperEventsTest, UpdateNodesSendsTheReferencesWithoutAttributes) {
    inChild([this] {
        FakeEntity& first = part("first");
        FakeEntity& second = part("second");
        BrowserHelper helper;
        helper.updateNodes(collection({&first, &second}));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 2);
        const auto record = dromla::testing::decodeNodeUpdateRecord(call.data);
        EXPECT_EQ(listedKeys(record.nodes),
                  (std::vector<FakeReferenceKey>{first.key(), second.key()}));
        EXPECT_TRUE(record.attributes.empty());
        EXPECT_EQ(record.attributeNodes, nullptr);
    });
}

TEST_F(BrowserHelperEventsTest, RemoveNodesSendsTheEntitiesThemselvesInOrder) {
    inChild([this] {
        FakeEntity& a = part("a");
        FakeEntity& b = part("b");
        FakeEntity& c = part("c");
        BrowserHelper helper;
        // The order differs from the order of creation, so a result sorted that way would not
        // pass.
        helper.removeNodes(collection({&c, &a, &b}));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 10);
        const auto record = dromla::testing::decodeNodeRemoveRecord(call.data);
        EXPECT_EQ(record.count, 3u);
        EXPECT_EQ(record.entities, (std::vector<ZEL::ZELIServiceInterface*>{
                                       pointerOf(c), pointerOf(a), pointerOf(b)}));
        EXPECT_TRUE(record.properties.empty());
        EXPECT_EQ(record.reserved, 0);
        // A removal passes pointers directly, so unlike addNodes and updateNodes it doesn't depend
        // on the root manager supplying a list.
        EXPECT_TRUE(rootManager().entityLists().empty()) << "no list is made for a removal";
    });
}

// Both the None tab and the leading study node would send the event elsewhere or suppress it under
// the rules of addNodes; addParts ignores them.
TEST_F(BrowserHelperEventsTest, AddPartsNamesThePartCommandInTheModelDomainWhateverTheTab) {
    inChild([this] {
        FakeEntity& studyNode = study();
        FakeEntity& node = part();
        BrowserHelper none(MBTab::None);
        none.addParts(collection({&studyNode, nullptr, &node}));

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 9);
        const auto record = dromla::testing::decodeNodeRecord(call.data);
        EXPECT_EQ(listedKeys(record.entities),
                  (std::vector<FakeReferenceKey>{studyNode.key(), node.key()}))
            << "a null entity gives no reference";
        ASSERT_EQ(record.properties.size(), 2u);
        EXPECT_EQ(record.properties[0].name, "commandName");
        std::string command;
        // Asserted, so that the comparison below never runs on a string that was not read.
        ASSERT_TRUE(ZEL::readStringAny(record.properties[0].value, command));
        EXPECT_EQ(command, "CreatePartCommand");
        EXPECT_EQ(record.properties[1].name, "commandContext");
        EXPECT_EQ(dromla::testing::decodeCommandContext(record.properties[1].value), 0);
        // The list comes from the reference list factory, not from the root manager. Three
        // elements lead to two appends, so the null one is skipped before the list is touched.
        ASSERT_EQ(listFactory().lists().size(), 1u);
        EXPECT_EQ(listFactory().lists()[0]->appendCalls(), 2);
    });
}

// A collection operation and whether it needs a list from the host.
struct CollectionOperation {
    const char* name;
    void (BrowserHelper::*publish)(const IEntities&);
};

void PrintTo(const CollectionOperation& operation, std::ostream* out) { *out << operation.name; }

// Holds the conditions under which all four collection operations must stay silent, whatever
// payload they would otherwise send.
class BrowserHelperCollectionTest : public BrowserHelperEventsTest,
                                    public ::testing::WithParamInterface<CollectionOperation> {};

TEST_P(BrowserHelperCollectionTest, AnEmptyCollectionPublishesNothing) {
    inChild([this] {
        BrowserHelper helper;
        (helper.*GetParam().publish)(IEntities());
        EXPECT_TRUE(published().empty());
        // Both sources of lists are checked, because addParts draws on the factory while addNodes
        // and updateNodes draw on the root manager.
        EXPECT_TRUE(listFactory().lists().empty());
        EXPECT_TRUE(rootManager().entityLists().empty());
    });
}

TEST_P(BrowserHelperCollectionTest, WithoutEventManagerNothingIsAskedOrPublished) {
    inChild([this] {
        FakeEntity& node = part();
        // Reset before the helper is built, since otherwise the constructor could already ask for
        // domains and the list of calls would not be empty.
        Corvelle::eventManager_.reset();
        BrowserHelper helper;
        (helper.*GetParam().publish)(collection({&node}));
        EXPECT_TRUE(events->calls().empty());
        EXPECT_TRUE(listFactory().lists().empty());
        EXPECT_TRUE(rootManager().entityLists().empty());
        // The missing event manager is noticed before any reference is requested, so no work is
        // done for an event that can't be sent.
        EXPECT_EQ(node.referenceRequests(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BrowserHelperCollectionTest,
    ::testing::Values(CollectionOperation{"addNodes", &BrowserHelper::addNodes},
                      CollectionOperation{"addParts", &BrowserHelper::addParts},
                      CollectionOperation{"updateNodes", &BrowserHelper::updateNodes},
                      CollectionOperation{"removeNodes", &BrowserHelper::removeNodes}),
    [](const ::testing::TestParamInfo<CollectionOperation>& info) {
        return std::string(info.param.name);
    });

// Covers three ways to end up without a list: the root manager makes none, the factory makes none,
// and there is no factory at all. Each is expected to pass without an exception and without an
// event.
TEST_F(BrowserHelperEventsTest, WithoutAListFromTheHostNothingIsPublished) {
    inChild([this] {
        FakeEntity& node = part();
        BrowserHelper helper;
        rootManager().makeNoLists(true);
        helper.addNodes(collection({&node}));
        helper.updateNodes(collection({&node}));
        listFactory().makeNoLists(true);
        helper.addParts(collection({&node}));
        // Has to follow the call above, which needs a factory that is present but yields no list.
        Corvelle::entRefListFactory_.reset();
        helper.addParts(collection({&node}));
        EXPECT_TRUE(published().empty());
    });
}

// A list factory whose lists have no read-only view.
class ViewlessListFactory : public dromla::testing::FakeHostObject<
                                ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface> {
public:
    // Makes the given list itself refuse the read-only interface. It can still be created and
    // filled, so the failure comes at the later cast and not earlier.
    explicit ViewlessListFactory(dromla::testing::FakeReferenceList& list) : m_list(list) {
        m_list.refuseInterface<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>(1);
    }
    void createList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list)
        override {
        // Hands out the same list on each call, which lets the test inspect that object
        // afterwards.
        dromla::testing::handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>(
            list, &m_list);
    }

private:
    // Kept as a plain reference, so the list must outlive the factory.
    dromla::testing::FakeReferenceList& m_list;
};

// A list that can't be cast is treated differently from a missing one: the exception reaches the
// caller instead of the call quietly doing nothing.
TEST_F(BrowserHelperEventsTest, AddPartsThrowsWhenTheHostsListHasNoReadOnlyView) {
    inChild([this] {
        FakeEntity& node = part();
        auto& list = make<dromla::testing::FakeReferenceList>();
        auto& factory = make<ViewlessListFactory>(list);
        // Replaces the factory in the static slot that addParts reads, so it must be in place
        // before the call.
        install(Corvelle::entRefListFactory_, factory);
        BrowserHelper helper;
        EXPECT_ZEL_SYSTEM_EXCEPTION(helper.addParts(collection({&node})), 2010000001,
                                    "Cast from interface ZEL.ZELIService to "
                                    "ZEL.PersistenceFW.CAEData.IEntityReferenceConstList failed. "
                                    "Object does not implement the desired interface.");
        // The entity was already appended when the cast failed, which fixes the order: fill the
        // list, cast it, then publish.
        EXPECT_EQ(list.appendCalls(), 1);
        EXPECT_TRUE(published().empty());
    });
}

}  // namespace
