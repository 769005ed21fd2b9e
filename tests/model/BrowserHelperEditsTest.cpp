/*
 * Drives the tree edits, attribute updates and tab switches of `BrowserHelper` against a fake
 * host, and checks what reaches that host and in what order. The fixture's `SetUp` installs the
 * selection manager. A test then prepares its entities and any missing piece of the host inside
 * `inChild`, runs the helper, and reads back the fakes' links, attributes, list requests and
 * published events. Parameterised suites repeat one body over rows that each hold an operation as
 * a plain function, so a case is added by adding a row. Many checks concern failure: which steps
 * are already done when a later one is missing, refuses or throws.
 */
#include "Utilities/model/BrowserHelper.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/StandIn/KernelProbe.h"
#include "ZEL/ZELResult_24_8.h"
#include "fakehost/EventPayloads.h"
#include "fakehost/FakeAssembly.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeModel.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistenceSession.h"
#include "fakehost/FakeReferenceKey.h"
#include "fakehost/FakeSelectionManager.h"
#include "framework/zel/ZELInterfaceIds.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/ISelectionManagerInterface.h"
#include "tests/model/BrowserHostFixture.h"
#include "tests/support/BrowserHelperTables.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::FakeEntity;
using dromla::testing::FakeEventManager;
using dromla::testing::FakeReferenceKey;
using dromla::testing::FakeSelectionManager;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::plugin::dromla::BrowserHelper;
using MBTab = BrowserHelper::MBTab;
using Entity = BrowserHelper::Entity;
using dromla::testing::listedKeys;

// One constant serves both for installing the selection manager in `SetUp` and for taking it away
// with `removeService`, so the tests for a missing service remove exactly the entry that was
// installed.
const char* const kSelectionKey = "orvo.kelda.appfw.SelectionManager";

// With the host's selection manager.
class BrowserHelperEditsTest : public dromla::testing::BrowserHostFixture {
protected:
    // The base fixture is set up first, because the steps after it use the fixture's own helpers.
    // Suites that override this again must call this version for the same reason, as
    // `BrowserHelperShowTabTest` does.
    void SetUp() override {
        BrowserHostFixture::SetUp();
        selection = &make<dromla::testing::FakeSelectionManager>();
        installService(kSelectionKey, *selection);
    }

    // The current model's root assembly, standing for `root`.
    void giveTheModelARoot(FakeEntity& root) {
        // The root is reached over a chain: PFW, current session, model, root assembly, and the
        // entity reference the assembly holds. All links must be in place for `getRootEntity` to
        // find `root`; `BrowserHelperRootTest` breaks them one at a time.
        auto& pfw = make<dromla::testing::FakePFW>();
        auto& session = make<dromla::testing::FakePersistenceSession>();
        model = &make<dromla::testing::FakeModel>();
        assembly = &make<dromla::testing::FakeAssembly>();
        pfw.setCurrentSession(&session);
        session.setModel(model);
        model->setRootAssembly(assembly);
        assembly->setEntityReference(root.reference());
        install(Corvelle::PFW_, pfw);
        // The assembly would otherwise keep the reference made from `root`. The lambda captures
        // `this`, so it reads `assembly` when it runs, not here; the member must still point at
        // the fake at tear-down.
        onTearDown([this] { assembly->clearEntityReference(); });
    }

    // The host operations of the fakes a test logs into it; it lives past the tear-down checks.
    dromla::testing::HostOperationLog hostLog;
    dromla::testing::FakeSelectionManager* selection = nullptr;
    // This pointer and `assembly` stay null until `giveTheModelARoot` runs, so only tests that
    // call it may use them. `selection` is set for every test by `SetUp`.
    dromla::testing::FakeModel* model = nullptr;
    dromla::testing::FakeAssembly* assembly = nullptr;
};

// Covers both sides of the link: the parent lists the child under the name the node was made with,
// and the node points back to the parent. The single event has id 1 and carries the node itself
// rather than a record.
TEST_F(BrowserHelperEditsTest, AddNodeAttachesTheNodeUnderItsNameThenPublishesIt) {
    inChild([this] {
        FakeEntity& parent = part("assembly");
        FakeEntity& node = part("bracket");
        BrowserHelper helper;
        helper.addNode(handleOf(node), handleOf(parent));

        const auto children = parent.children();
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(children[0].child, asEntity(node));
        EXPECT_EQ(children[0].name, icu::UnicodeString(u"bracket"));
        EXPECT_EQ(node.parent(), asEntity(parent));
        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 1);
        EXPECT_EQ(dromla::testing::decodeNodePayload(call.data), pointerOf(node));
    });
}

// The counts follow from the three calls. The first sets the parent and adds a child, the second
// sets a null parent, and the third has no node and stops. That gives two `setParent` calls, one
// child entry and two events. The child entry stays in the parent's list even after the node is
// detached.
TEST_F(BrowserHelperEditsTest, AddNodeWithoutParentDetachesAndWithoutNodeDoesNothing) {
    inChild([this] {
        FakeEntity& parent = part("assembly");
        FakeEntity& node = part("bracket");
        BrowserHelper helper;
        helper.addNode(handleOf(node), handleOf(parent));
        helper.addNode(handleOf(node), Entity());
        helper.addNode(Entity(), handleOf(parent));

        EXPECT_EQ(node.parent(), nullptr);
        EXPECT_EQ(node.setParentCalls(), 2);
        EXPECT_EQ(parent.children().size(), 1u) << "no child is added without a parent";
        EXPECT_EQ(published().size(), 2u);
    });
}

// Of the three edits, `reparentNode` writes the "parent" attribute and `updateAttribute` writes
// "color", which makes the two attribute calls; `addNode` writes none. The fixture's `events` fake
// outlives the reset of the global handle and can still be asked what it received.
TEST_F(BrowserHelperEditsTest, WithoutEventManagerTheEditsAreMadeAndNothingIsPublished) {
    inChild([this] {
        Corvelle::eventManager_.reset();
        FakeEntity& parent = part("assembly");
        FakeEntity& node = part("bracket");
        BrowserHelper helper;
        helper.addNode(handleOf(node), handleOf(parent));
        helper.reparentNode(handleOf(node), handleOf(parent));
        helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(3), true);
        EXPECT_EQ(node.parent(), asEntity(parent));
        EXPECT_EQ(node.attributeCalls().size(), 2u);
        EXPECT_TRUE(events->calls().empty());
        EXPECT_TRUE(selection->lists().empty()) << "the lists serve only the publication";
    });
}

TEST_F(BrowserHelperEditsTest, AddNodeToRootAttachesUnderTheModelsRootEntity) {
    inChild([this] {
        FakeEntity& root = part("root");
        FakeEntity& node = part("bracket");
        giveTheModelARoot(root);
        BrowserHelper helper;
        {
            // The inner block ends the life of this handle before the edit, so the test holds no
            // extra handle to the root while the node is being attached.
            const Entity found = helper.getRootEntity();
            EXPECT_EQ(found.ptr, asEntity(root));
        }
        helper.addNodeToRoot(handleOf(node));
        EXPECT_EQ(node.parent(), asEntity(root));
        ASSERT_EQ(root.children().size(), 1u);
        EXPECT_EQ(root.children()[0].child, asEntity(node));
        EXPECT_EQ(onlyEvent().id, modelDomain);
    });
}

// With a `Study` helper the root is null, so the node gets one `setParent` call with no parent.
// The event goes to the study domain although the node was made with `part`, whose events go to
// the model domain under a default helper: a tab given to the constructor takes precedence.
TEST_F(BrowserHelperEditsTest, AddNodeToRootOfAnotherTabDetachesAndPublishesInTheNodesTab) {
    inChild([this] {
        FakeEntity& root = part("root");
        FakeEntity& node = part("bracket");
        giveTheModelARoot(root);
        BrowserHelper helper(MBTab::Study);
        EXPECT_TRUE(helper.getRootEntity().isNull());
        helper.addNodeToRoot(handleOf(node));
        EXPECT_EQ(node.parent(), nullptr);
        EXPECT_EQ(node.setParentCalls(), 1);
        EXPECT_TRUE(root.children().empty());
        EXPECT_EQ(onlyEvent().id, studyDomain);
        // Zero requests show that the tab is examined before the model is walked. Checking only
        // for a null root would not tell this apart from a walk that failed.
        EXPECT_EQ(model->rootAssemblyRequests(), 0) << "another tab never asks for the root";
    });
}

// Each step of the way to the root entity may be missing; each gives a null root.
enum class MissingStep { Model, RootAssembly, RootEntity, RootManager };

void PrintTo(MissingStep step, std::ostream* out) {
    // The array is indexed by the enumerator's value, so its order must match the declaration of
    // `MissingStep`. The texts also become parts of test names, so they must be unique and hold
    // only letters, digits or underscores.
    static const char* const kNames[] = {"Model", "RootAssembly", "RootEntity", "RootManager"};
    *out << kNames[static_cast<int>(step)];
}

class BrowserHelperRootTest : public BrowserHelperEditsTest,
                              public ::testing::WithParamInterface<MissingStep> {};

// Whichever link is missing, `addNodeToRoot` behaves like `addNode` with a null parent: one
// `setParent` call, no child under the root, and still one event in the model domain. A missing
// root is therefore not an error that stops the publication.
TEST_P(BrowserHelperRootTest, AMissingStepGivesANullRootAndTheNodeIsDetached) {
    inChild([this] {
        FakeEntity& root = part("root");
        FakeEntity& node = part("bracket");
        giveTheModelARoot(root);
        switch (GetParam()) {
            case MissingStep::Model:
                // Dropping the PFW handle cuts the chain at its very start, so the session and the
                // model behind it cannot be reached, although the fakes still exist.
                Corvelle::PFW_.reset();
                break;
            case MissingStep::RootAssembly:
                model->setRootAssembly(nullptr);
                break;
            case MissingStep::RootEntity:
                assembly->clearEntityReference();
                break;
            case MissingStep::RootManager:
                Corvelle::rootManager_.reset();
                break;
        }
        BrowserHelper helper;
        EXPECT_TRUE(helper.getRootEntity().isNull());
        helper.addNodeToRoot(handleOf(node));
        EXPECT_EQ(node.parent(), nullptr);
        EXPECT_EQ(node.setParentCalls(), 1);
        EXPECT_TRUE(root.children().empty());
        EXPECT_EQ(onlyEvent().id, modelDomain);
    });
}

// `PrintToStringParamName` builds each test's suffix from `PrintTo`, so a failure reads
// `Steps/BrowserHelperRootTest.AMissingStepGivesANullRootAndTheNodeIsDetached/Model`, for example.
INSTANTIATE_TEST_SUITE_P(Steps, BrowserHelperRootTest,
                         ::testing::Values(MissingStep::Model, MissingStep::RootAssembly,
                                           MissingStep::RootEntity, MissingStep::RootManager),
                         ::testing::PrintToStringParamName());

TEST_F(BrowserHelperEditsTest, AddToViewportDetachesThroughAModelHelper) {
    inChild([this] {
        FakeEntity& parent = part("assembly");
        FakeEntity& node = part("bracket");
        ZEL::ZELResult_24_8 linked;
        // The link is made directly on the fake, not through a helper, so no event precedes the
        // call under test and `onlyEvent` can expect exactly one. It also gives the node a parent
        // to lose; without it the null parent checked later would prove nothing.
        node.setParent(linked, handleOf(parent));
        BrowserHelper::addToViewport(Entity());
        EXPECT_TRUE(published().empty());
        BrowserHelper::addToViewport(handleOf(node));
        EXPECT_EQ(node.parent(), nullptr);
        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(dromla::testing::decodeNodePayload(call.data), pointerOf(node));
    });
}

// A null parent means something different here than in `addNode`. There it detaches the node and
// publishes; here either null argument ends the call before anything is touched, so a node cannot
// be detached through `reparentNode`.
TEST_F(BrowserHelperEditsTest, ReparentNodeMovesTheNodeAndPublishesItsNewParent) {
    inChild([this] {
        FakeEntity& parent = part("assembly");
        FakeEntity& node = part("bracket");
        BrowserHelper helper;
        helper.reparentNode(Entity(), handleOf(parent));
        helper.reparentNode(handleOf(node), Entity());
        EXPECT_EQ(node.setParentCalls(), 0);
        EXPECT_TRUE(published().empty());

        helper.reparentNode(handleOf(node), handleOf(parent));
        EXPECT_EQ(node.parent(), asEntity(parent));
        ZEL::ZELAny_24_8 written;
        ASSERT_TRUE(node.attribute("parent", written));
        // The attribute stores an entity reference, not the entity, so the comparison is made on
        // reference keys. The same key must appear again in the event's attribute value below.
        EXPECT_EQ(FakeReferenceKey::of(dromla::testing::decodeEntityReferenceValue(written)),
                  parent.key());

        const auto call = onlyEvent();
        EXPECT_EQ(call.id, modelDomain);
        EXPECT_EQ(call.eventId, 2);
        const auto record = dromla::testing::decodeNodeUpdateRecord(call.data);
        ASSERT_EQ(record.attributes.size(), 1u);
        EXPECT_EQ(record.attributes[0].name, "parent");
        EXPECT_EQ(FakeReferenceKey::of(
                      dromla::testing::decodeEntityReferenceValue(record.attributes[0].value)),
                  parent.key());
        // The moved node is named only in the attribute list. The record's other list is empty
        // here, where nothing has been selected.
        EXPECT_EQ(listedKeys(record.attributeNodes), std::vector<FakeReferenceKey>{node.key()});
        EXPECT_TRUE(listedKeys(record.nodes).empty());
    });
}

// Each of the two lists the selection manager makes starts with the selected key. The node is
// appended to the second only, so the record carries {selected} as `nodes` and {selected, node} as
// `attributeNodes`. With the last argument false the value travels in the event but is not written
// to the node.
TEST_F(BrowserHelperEditsTest, UpdateAttributeSendsTheFirstListAsGivenAndAppendsToTheSecond) {
    inChild([this] {
        FakeEntity& selected = part("selected");
        FakeEntity& node = part("bracket");
        selection->select({selected.key()});
        BrowserHelper helper;
        helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(5), false);

        EXPECT_TRUE(node.attributeCalls().empty()) << "not applied";
        const auto lists = selection->lists();
        ASSERT_EQ(lists.size(), 2u);
        const auto call = onlyEvent();
        EXPECT_EQ(call.eventId, 2);
        const auto record = dromla::testing::decodeNodeUpdateRecord(call.data);
        // Compares identity, not content: the event must carry the very list the manager made, not
        // a copy. The casts go through the read-only list interface because an object with several
        // interface bases can have a different address for each, and a cast by another path could
        // then fail to match the same list.
        EXPECT_EQ(record.nodes,
                  static_cast<ZEL::ZELIServiceInterface*>(
                      static_cast<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface*>(
                          lists[0])));
        EXPECT_EQ(listedKeys(record.nodes), std::vector<FakeReferenceKey>{selected.key()});
        EXPECT_EQ(listedKeys(record.attributeNodes),
                  (std::vector<FakeReferenceKey>{selected.key(), node.key()}));
        ASSERT_EQ(record.attributes.size(), 1u);
        EXPECT_EQ(record.attributes[0].name, "color");
        std::int32_t number = 0;
        ASSERT_TRUE(ZEL::readInt32Any(record.attributes[0].value, number));
        EXPECT_EQ(number, 5);
    });
}

TEST_F(BrowserHelperEditsTest, UpdateAttributeWritesWhenAskedEvenWhenNothingIsPublished) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        // A helper for `None` still writes the attribute and still asks for both lists; it stops
        // only when it finds no tab to publish to. The order is write, lists, tab, event.
        BrowserHelper none(MBTab::None);
        none.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(1), true);
        EXPECT_EQ(node.attributeCalls().size(), 1u);
        EXPECT_EQ(selection->lists().size(), 2u) << "the tab is asked for after the lists";
        EXPECT_TRUE(published().empty());

        BrowserHelper helper;
        // An empty name and a null entity are both turned away before the write, so the count
        // stays at one. The two calls after them do write, one with lists refused and one with the
        // service gone, which brings the total to three without a single event.
        helper.updateAttribute(handleOf(node), "", ZEL::ZELAny_24_8(1), true);
        helper.updateAttribute(Entity(), "color", ZEL::ZELAny_24_8(1), true);
        EXPECT_EQ(node.attributeCalls().size(), 1u) << "an empty name writes nothing";
        selection->makeNoLists(true);
        helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(2), true);
        provider().removeService(kSelectionKey);
        helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(3), true);
        EXPECT_EQ(node.attributeCalls().size(), 3u);
        EXPECT_TRUE(published().empty());
    });
}

TEST_F(BrowserHelperEditsTest, ASelectionServiceWithoutItsInterfaceThrows) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        // The service is still found under its key, but the object refuses the interface. That
        // raises an exception, whereas a service that is absent altogether ends the update
        // quietly, as the previous test shows. Callers must expect the attribute to remain written
        // when this exception arrives.
        selection->refuseInterface<orvo::kelda::appfw::ISelectionManagerInterface>(1);
        BrowserHelper helper;
        EXPECT_ZEL_SYSTEM_EXCEPTION(
            helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(1), true), 2010000001,
            "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.ISelectionManager failed. "
            "Object does not implement the desired interface.");
        EXPECT_EQ(node.attributeCalls().size(), 1u) << "written before the publication failed";
    });
}

// Run by the tables below on a helper, the entity acted on and a second one (the parent, or the
// collection's second element).
using Operation = void (*)(BrowserHelper& helper, const Entity& node, const Entity& other);

struct NamedOperation {
    // Printed by `PrintTo` when a row fails, and the text that identifies the row among the
    // others, so it should stay distinct within a table.
    const char* name;
    Operation run;
};

void PrintTo(const NamedOperation& operation, std::ostream* out) { *out << operation.name; }

// The unary plus turns each lambda into a plain function pointer, which works only for lambdas
// without captures. A row therefore gets its state through the three parameters alone. An
// operation that publishes should have a row here, so that it is also held to doing no publication
// work when there is no event manager.
const NamedOperation kPublishingOperations[] = {
    {"addNode", +[](BrowserHelper& h, const Entity& n, const Entity&) { h.addNode(n); }},
    {"updateNode", +[](BrowserHelper& h, const Entity& n, const Entity&) { h.updateNode(n); }},
    {"removeNode", +[](BrowserHelper& h, const Entity& n, const Entity&) { h.removeNode(n); }},
    {"insertNode", +[](BrowserHelper& h, const Entity& n, const Entity&) { h.insertNode(n); }},
    {"addNodes",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
         h.addNodes({n, o});
     }},
    {"updateNodes",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
         h.updateNodes({n, o});
     }},
    {"removeNodes",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
         h.removeNodes({n, o});
     }},
    {"addNodeUnderParent",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) { h.addNode(n, o); }},
    {"addNodeToRoot",
     +[](BrowserHelper& h, const Entity& n, const Entity&) { h.addNodeToRoot(n); }},
    {"addToViewport",
     +[](BrowserHelper&, const Entity& n, const Entity&) { BrowserHelper::addToViewport(n); }},
    {"reparentNode",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) { h.reparentNode(n, o); }},
    {"updateAttribute",
     +[](BrowserHelper& h, const Entity& n, const Entity&) {
         h.updateAttribute(n, "color", ZEL::ZELAny_24_8(1), true);
     }},
    {"updateNodesAttribute",
     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
         h.updateNodesAttribute({n, o}, "color", ZEL::ZELAny_24_8(1));
     }},
};

class BrowserHelperWithoutEventsTest : public BrowserHelperEditsTest,
                                       public ::testing::WithParamInterface<NamedOperation> {};

// The tab serves only the publication: without the host event manager no entity is asked its
// type, and nothing else that only serves the event is made.
TEST_P(BrowserHelperWithoutEventsTest, NoEntityIsAskedItsType) {
    inChild([this] {
        Corvelle::eventManager_.reset();
        FakeEntity& node = part("bracket");
        // The two entities are of different kinds, so that an operation which looked at either one
        // to choose a tab would show up in its type name count.
        FakeEntity& other = study("other");
        BrowserHelper helper;
        GetParam().run(helper, handleOf(node), handleOf(other));
        EXPECT_EQ(node.typeNameRequests(), 0);
        EXPECT_EQ(other.typeNameRequests(), 0);
        // Requests are counted, not just lists, because a request that is answered with no list
        // leaves `lists()` empty and would go unnoticed.
        EXPECT_EQ(selection->listRequests(), 0u);
        EXPECT_TRUE(listFactory().lists().empty());
        EXPECT_TRUE(rootManager().entityLists().empty());
        EXPECT_TRUE(events->calls().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Operations, BrowserHelperWithoutEventsTest,
                         ::testing::ValuesIn(kPublishingOperations), dromla::testing::RowName());

// The codes of the types written into events, each by its 128-bit id.
struct TypeCodeCase {
    const char* name;
    Operation run;
    // The id is split into two 64-bit halves, passed in this order to the kernel's lookup counter.
    // Swapping them would count a different id.
    std::uint64_t first;
    std::uint64_t second;
};

void PrintTo(const TypeCodeCase& row, std::ostream* out) { *out << row.name; }

// The payload that carries a single node is typed by the entity interface's own id, so the row
// takes both halves from the framework's constant instead of repeating them.
constexpr const ZEL::ZELInterfaceIdEntry& kEntityId = ZEL::InterfaceIds::orvo_kelda_appfw_IEntity;

class BrowserHelperTypeCodeTest : public BrowserHelperEditsTest,
                                  public ::testing::WithParamInterface<TypeCodeCase> {};

// The child starts from a parent that wrote no event, so the first event of the three makes the
// one lookup; the payloads are read only after counting (the readers look codes up themselves).
TEST_P(BrowserHelperTypeCodeTest, ARecordsTypeCodeIsLookedUpOnce) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        FakeEntity& other = part("other");
        BrowserHelper helper;
        // The counter is read before and after, and only the difference is checked, so lookups
        // made earlier in the same process do not matter. Three runs must add one: the first looks
        // the code up and the other two reuse it. A difference of three would mean a lookup for
        // every event.
        const std::size_t before =
            ZEL::StandIn::typeCodeInitLookups(GetParam().first, GetParam().second);
        for (int i = 0; i < 3; ++i) GetParam().run(helper, handleOf(node), handleOf(other));
        EXPECT_EQ(ZEL::StandIn::typeCodeInitLookups(GetParam().first, GetParam().second) - before,
                  1u);
        const auto calls = published();
        ASSERT_EQ(calls.size(), 3u);
        for (const auto& call : calls) {
            EXPECT_EQ(call.id, modelDomain);
            EXPECT_TRUE(call.data.hasValue());
        }
    });
}

// Some ids appear twice on purpose: updating nodes and updating an attribute write the same record
// type, and inserting and reparenting write the same reference type. `insertNode` also appears
// under two ids, because its one event involves both a record and a reference. Each row must
// publish once per run in the model domain, or the checks after the count fail.
INSTANTIATE_TEST_SUITE_P(
    Records, BrowserHelperTypeCodeTest,
    ::testing::Values(
        TypeCodeCase{"NodePayload",
                     +[](BrowserHelper& h, const Entity& n, const Entity&) { h.addNode(n); },
                     kEntityId.idFirst, kEntityId.idSecond},
        TypeCodeCase{"NodeRecord",
                     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
                         h.addNodes({n, o});
                     },
                     0x624236d5991433b5ULL, 0x9058f45bb1312b74ULL},
        TypeCodeCase{"NodeUpdateRecord",
                     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
                         h.updateNodes({n, o});
                     },
                     0x15378eb49a553f95ULL, 0x93b1653700b6739bULL},
        TypeCodeCase{"NodeInsertRecord",
                     +[](BrowserHelper& h, const Entity& n, const Entity&) { h.insertNode(n); },
                     0x9e16b49d0b4f3b43ULL, 0x918401f85d6d2181ULL},
        TypeCodeCase{"NodeRemoveRecord",
                     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
                         h.removeNodes({n, o});
                     },
                     0x4e36e2872d3a346aULL, 0x8b6ca2445de32f87ULL},
        TypeCodeCase{"InsertedReference",
                     +[](BrowserHelper& h, const Entity& n, const Entity&) { h.insertNode(n); },
                     0xcde6bd48aead3286ULL, 0x9e63981ff9afda25ULL},
        TypeCodeCase{
            "ParentReference",
            +[](BrowserHelper& h, const Entity& n, const Entity& o) { h.reparentNode(n, o); },
            0xcde6bd48aead3286ULL, 0x9e63981ff9afda25ULL},
        TypeCodeCase{"AttributeRecord",
                     +[](BrowserHelper& h, const Entity& n, const Entity&) {
                         h.updateAttribute(n, "color", ZEL::ZELAny_24_8(1), false);
                     },
                     0x15378eb49a553f95ULL, 0x93b1653700b6739bULL},
        TypeCodeCase{"CommandContext",
                     +[](BrowserHelper& h, const Entity& n, const Entity& o) {
                         h.addParts({n, o});
                     },
                     0xa5df006d400e3609ULL, 0xa7a193f945de9ab3ULL}),
    dromla::testing::RowName());

// A tree edit: the host operations it asks for, in the order they reach the host across the
// node and the parent, and the event that follows them.
struct TreeEdit {
    const char* name;
    Operation run;
    // Each entry is the label given to `logOperationsIn`, a dot and the operation, as in
    // "parent.addChild". The labels in `expectTheEditsThenTheEvent` and the texts in the rows must
    // therefore agree.
    std::vector<std::string> edits;
    std::int32_t eventId;
    const char* attribute;  // null: the event carries the node itself
};

void PrintTo(const TreeEdit& row, std::ostream* out) { *out << row.name; }

class BrowserHelperTreeEditTest : public BrowserHelperEditsTest,
                                  public ::testing::WithParamInterface<TreeEdit> {
protected:
    // Runs the edit on `node` and `parent` with their host operations and the event manager's
    // logged, and expects the edits in order, then the one event.
    void expectTheEditsThenTheEvent(FakeEntity& node, FakeEntity& parent);
};

void BrowserHelperTreeEditTest::expectTheEditsThenTheEvent(FakeEntity& node, FakeEntity& parent) {
    // All three fakes write into one shared log, which is what makes an order across different
    // objects visible. Separate logs would show the order within each object only. Logging must
    // begin before the helper runs.
    node.logOperationsIn(&hostLog, "node");
    parent.logOperationsIn(&hostLog, "parent");
    events->logOperationsIn(&hostLog, "events");
    BrowserHelper helper;
    GetParam().run(helper, handleOf(node), handleOf(parent));

    // `auto` makes a copy, so adding the event leaves the row itself unchanged. For `reparentNode`
    // the full expectation becomes "node.setParent", "node.setAttribute", "events.publishEvent".
    auto expected = GetParam().edits;
    expected.push_back("events.publishEvent");
    // Only the five named operations are compared, so other calls the fakes may log do not disturb
    // the order. A new kind of edit has to be added to this list, or it will be left out of the
    // comparison.
    EXPECT_EQ(hostLog.entries({"getName", "addChild", "setParent", "setAttribute", "publishEvent"}),
              expected);
    const auto call = onlyEvent();
    EXPECT_EQ(call.id, modelDomain);
    EXPECT_EQ(call.eventId, GetParam().eventId);
    // Without an attribute name the event data is the node itself and cannot be decoded as an
    // update record, so the check ends here.
    if (GetParam().attribute == nullptr) {
        EXPECT_EQ(dromla::testing::decodeNodePayload(call.data), pointerOf(node));
        return;
    }
    const auto record = dromla::testing::decodeNodeUpdateRecord(call.data);
    ASSERT_EQ(record.attributes.size(), 1u);
    EXPECT_EQ(record.attributes[0].name, GetParam().attribute);
    EXPECT_EQ(listedKeys(record.attributeNodes), std::vector<FakeReferenceKey>{node.key()});
}

TEST_P(BrowserHelperTreeEditTest, TheEditsReachTheHostInOrderAndThenTheEvent) {
    inChild([this] { expectTheEditsThenTheEvent(part("bracket"), part("assembly")); });
}

// The host's answers to the edits are not examined: a refusal is still followed by the event.
TEST_P(BrowserHelperTreeEditTest, ARefusedEditIsStillFollowedByItsEvent) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        FakeEntity& parent = part("assembly");
        // Both fakes refuse attributes and links, because an edit touches both ends: the child
        // entry is made on the parent, the parent link and the attribute on the node.
        for (FakeEntity* entity : {&node, &parent}) {
            entity->failAttributes(ZEL::ZELResult_24_8::kGenericFailure);
            entity->failLinks(ZEL::ZELResult_24_8::kGenericFailure);
        }
        // The same expectation as in the successful case must hold, which shows that each later
        // step is still attempted after a refusal. The checks that follow show that the refusals
        // were real: no attribute was kept and no link was made.
        expectTheEditsThenTheEvent(node, parent);
        ZEL::ZELAny_24_8 kept;
        EXPECT_FALSE(node.attribute("color", kept) || node.attribute("parent", kept));
        EXPECT_EQ(node.parent(), nullptr);
        EXPECT_TRUE(parent.children().empty());
    });
}

// The order matters to the host. `addNode` reads the name first, since the child is added under
// it, then adds the child to the parent, and sets the node's own link last. `reparentNode` sets
// the link before writing the "parent" attribute and does not add a child.
INSTANTIATE_TEST_SUITE_P(
    Edits, BrowserHelperTreeEditTest,
    ::testing::Values(
        TreeEdit{"addNodeUnderParent",
                 +[](BrowserHelper& h, const Entity& n, const Entity& p) { h.addNode(n, p); },
                 {"node.getName", "parent.addChild", "node.setParent"},
                 1,
                 nullptr},
        TreeEdit{"reparentNode",
                 +[](BrowserHelper& h, const Entity& n, const Entity& p) { h.reparentNode(n, p); },
                 {"node.setParent", "node.setAttribute"},
                 2,
                 "parent"},
        TreeEdit{"updateAttribute",
                 +[](BrowserHelper& h, const Entity& n, const Entity&) {
                     h.updateAttribute(n, "color", ZEL::ZELAny_24_8(7), true);
                 },
                 {"node.setAttribute"},
                 2,
                 "color"}),
    dromla::testing::RowName());

// The selection lists of `updateAttribute`: a missing one ends the operation without publishing;
// the attribute written before stays written.
class BrowserHelperMissingListTest : public BrowserHelperEditsTest,
                                     public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BrowserHelperMissingListTest, UpdateAttributeEndsWithoutPublishing) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        // The parameter is the zero-based number of the list request that gets no list. Either one
        // being absent is enough to end the update, even if the other list was made.
        selection->answerRequest(GetParam(), FakeSelectionManager::ListAnswer::NoList);
        BrowserHelper helper;
        EXPECT_NO_THROW(helper.updateAttribute(handleOf(node), "color", ZEL::ZELAny_24_8(6), true));
        ZEL::ZELAny_24_8 written;
        ASSERT_TRUE(node.attribute("color", written));
        std::int32_t number = 0;
        ASSERT_TRUE(ZEL::readInt32Any(written, number));
        EXPECT_EQ(number, 6);
        EXPECT_EQ(node.typeNameRequests(), 0) << "ended before the tab";
        EXPECT_TRUE(published().empty());
    });
}

// The lambda gives the instances the names `First` and `Second`; without it they would be called
// by their bare index.
INSTANTIATE_TEST_SUITE_P(Requests, BrowserHelperMissingListTest, ::testing::Values(0u, 1u),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return info.param == 0 ? std::string("First") : std::string("Second");
                         });

// A selection list without a read-only view: the cast raises the framework's exception, after
// the attribute was written and the entity's reference appended, and nothing is published.
struct ViewlessCase {
    const char* name;
    // Zero-based number of the list request that is answered with a list lacking the read-only
    // view. `updateAttribute` makes two requests, so it has a row for 0 and one for 1;
    // `updateNodesAttribute` makes one and has only 0.
    std::size_t request;
    Operation run;
    // True for operations that write the attribute before they build the event. It also tells the
    // test that two lists are expected, with the node's key in the second.
    bool writes;
};

void PrintTo(const ViewlessCase& row, std::ostream* out) { *out << row.name; }

class BrowserHelperViewlessListTest : public BrowserHelperEditsTest,
                                      public ::testing::WithParamInterface<ViewlessCase> {};

TEST_P(BrowserHelperViewlessListTest, TheCastExceptionReachesTheCaller) {
    inChild([this] {
        FakeEntity& node = part("bracket");
        FakeEntity& other = part("other");
        selection->answerRequest(GetParam().request,
                                 FakeSelectionManager::ListAnswer::ViewlessList);
        BrowserHelper helper;
        EXPECT_ZEL_SYSTEM_EXCEPTION(GetParam().run(helper, handleOf(node), handleOf(other)),
                                    2010000001,
                                    "Cast from interface ZEL.ZELIService to "
                                    "ZEL.PersistenceFW.CAEData.IEntityReferenceConstList failed. "
                                    "Object does not implement the desired interface.");
        EXPECT_EQ(node.attributeCalls().size(), GetParam().writes ? 1u : 0u);
        EXPECT_TRUE(other.attributeCalls().empty());
        EXPECT_TRUE(published().empty());
        const auto lists = selection->lists();
        // Holds for both `updateAttribute` rows. Even when the first list is the one without a
        // view, the second has already been made and has received the node's key, so both casts
        // come after all the list work.
        if (GetParam().writes) {
            ASSERT_EQ(lists.size(), 2u);
            EXPECT_EQ(lists[1]->keys(), std::vector<FakeReferenceKey>{node.key()});
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrowserHelperViewlessListTest,
    ::testing::Values(ViewlessCase{"updateAttributeNodes", 0,
                                   +[](BrowserHelper& h, const Entity& n, const Entity&) {
                                       h.updateAttribute(n, "color", ZEL::ZELAny_24_8(1), true);
                                   },
                                   true},
                      ViewlessCase{"updateAttributeAttributeNodes", 1,
                                   +[](BrowserHelper& h, const Entity& n, const Entity&) {
                                       h.updateAttribute(n, "color", ZEL::ZELAny_24_8(1), true);
                                   },
                                   true},
                      ViewlessCase{"updateNodesAttributeNodes", 0,
                                   +[](BrowserHelper& h, const Entity& n, const Entity& o) {
                                       h.updateNodesAttribute({n, o}, "color", ZEL::ZELAny_24_8(1));
                                   },
                                   false}),
    dromla::testing::RowName());

// What `updateNodesAttribute` may lack; each ends it quietly.
enum class MissingPart { SelectionManager, List, EventManager };

void PrintTo(MissingPart missing, std::ostream* out) {
    // Indexed by the enumerator's value: the order must follow the declaration of `MissingPart`,
    // and the texts serve as test name suffixes.
    static const char* const kNames[] = {"SelectionManager", "List", "EventManager"};
    *out << kNames[static_cast<int>(missing)];
}

class BrowserHelperNodesAttributeTest : public BrowserHelperEditsTest,
                                        public ::testing::WithParamInterface<MissingPart> {};

TEST_P(BrowserHelperNodesAttributeTest, WithoutItNothingIsDoneAndNothingCrashes) {
    inChild([this] {
        FakeEntity& first = part("first");
        FakeEntity& second = study("second");
        switch (GetParam()) {
            case MissingPart::SelectionManager:
                provider().removeService(kSelectionKey);
                break;
            case MissingPart::List:
                selection->answerRequest(0, FakeSelectionManager::ListAnswer::NoList);
                break;
            case MissingPart::EventManager:
                Corvelle::eventManager_.reset();
                break;
        }
        BrowserHelper helper;
        EXPECT_NO_THROW(helper.updateNodesAttribute(collection({&first, &second}), "color",
                                                    ZEL::ZELAny_24_8(2)));
        EXPECT_TRUE(published().empty());
        EXPECT_TRUE(first.attributeCalls().empty());
        EXPECT_TRUE(second.attributeCalls().empty());
        EXPECT_EQ(first.typeNameRequests(), 0);
        // Only the `List` case gets as far as asking for a list. With the selection manager or the
        // event manager missing, the operation ends before the request, so the count stays at
        // zero.
        EXPECT_EQ(selection->listRequests(), GetParam() == MissingPart::List ? 1u : 0u);
        EXPECT_TRUE(selection->lists().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Missing, BrowserHelperNodesAttributeTest,
                         ::testing::Values(MissingPart::SelectionManager, MissingPart::List,
                                           MissingPart::EventManager),
                         ::testing::PrintToStringParamName());

// Unlike `updateAttribute`, this operation leaves the entities untouched and only publishes, with
// one list instead of two. An empty collection and an empty name each end it before a list is
// made, so the single list counted belongs to the last call.
TEST_F(BrowserHelperEditsTest, UpdateNodesAttributeWritesNothingAndNamesTheEntitiesInOrder) {
    inChild([this] {
        FakeEntity& first = study();
        FakeEntity& second = part("bracket");
        IEntities entities;
        entities.push_back(handleOf(first));
        entities.push_back(handleOf(second));
        BrowserHelper helper;
        helper.updateNodesAttribute(IEntities(), "color", ZEL::ZELAny_24_8(1));
        helper.updateNodesAttribute(entities, "", ZEL::ZELAny_24_8(1));
        EXPECT_TRUE(selection->lists().empty());
        helper.updateNodesAttribute(entities, "color", ZEL::ZELAny_24_8(4));

        EXPECT_TRUE(first.attributeCalls().empty());
        EXPECT_TRUE(second.attributeCalls().empty());
        EXPECT_EQ(selection->lists().size(), 1u);
        const auto call = onlyEvent();
        // The first entity is a study and the second a part, and the one event goes to the study
        // domain: the first element decides the tab for the whole collection.
        EXPECT_EQ(call.id, studyDomain);
        EXPECT_EQ(call.eventId, 2);
        const auto record = dromla::testing::decodeNodeUpdateRecord(call.data);
        EXPECT_TRUE(listedKeys(record.nodes).empty());
        EXPECT_EQ(listedKeys(record.attributeNodes),
                  (std::vector<FakeReferenceKey>{first.key(), second.key()}));
        ASSERT_EQ(record.attributes.size(), 1u);
        EXPECT_EQ(record.attributes[0].name, "color");
    });
}

// The view each tab switches to.
struct ViewCase {
    MBTab tab;
    const char* viewId;
};

// A row prints as its tab alone, and the instances are named from that text. A second row for the
// same tab would give a duplicate name, which the test framework rejects.
void PrintTo(const ViewCase& view, std::ostream* out) {
    orvo::kelda::plugin::dromla::PrintTo(view.tab, out);
}

class BrowserHelperShowTabTest : public BrowserHelperEditsTest,
                                 public ::testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override {
        BrowserHelperEditsTest::SetUp();
        // The braces set all bytes to zero, and then three are raised to 1 so that a change can be
        // seen. After the switch, bytes 1 and 3 must have been cleared and byte 13 must still be
        // 1. With defaults of zero, the checks for cleared flags would pass even if the helper set
        // nothing.
        orvo::kelda::appfw::CmdInvocationOptions defaults{};
        defaults.bytes[1] = defaults.bytes[3] = defaults.bytes[13] = 1;
        processor().defineCommand("ORVO.ShellPlugin", "SwitchMDPView", defaults);
    }
    void expectTheSwitch();
};

TEST_P(BrowserHelperShowTabTest, TheTabsViewIsSwitchedToFromNoView) {
    inChild([this] { expectTheSwitch(); });
}

void BrowserHelperShowTabTest::expectTheSwitch() {
    // The helper's own tab differs from most of the tabs shown, so the last check of this function
    // can tell whether `showTab` changed it.
    BrowserHelper helper(MBTab::OffendingObject);
    helper.showTab(GetParam().tab);

    const auto requests = processor().createRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].provider, "ORVO.ShellPlugin");
    EXPECT_EQ(requests[0].commandName, "SwitchMDPView");
    const auto* command = processor().lastCommand("ORVO.ShellPlugin", "SwitchMDPView");
    ASSERT_NE(command, nullptr);
    const auto runs = command->executions();
    ASSERT_EQ(runs.size(), 1u);
    const auto& parameters = runs[0].parameters;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].name, "fromViewId");
    EXPECT_EQ(parameters[1].name, "toViewId");
    // Starts with a text that is not expected, so the empty "from" view found later must have come
    // from the parameter and not from an untouched variable.
    std::string from = "unread";
    std::string to;
    ASSERT_TRUE(ZEL::readStringAny(parameters[0].value, from));
    ASSERT_TRUE(ZEL::readStringAny(parameters[1].value, to));
    EXPECT_EQ(from, "");
    EXPECT_EQ(to, GetParam().viewId);
    EXPECT_EQ(runs[0].options.bytes[1], 0) << "second flag false";
    EXPECT_EQ(runs[0].options.bytes[3], 0) << "first flag false";
    EXPECT_EQ(runs[0].options.bytes[13], 1) << "kept when the first flag is false";
    EXPECT_EQ(helper.getMBTab(u"Part::Part"), MBTab::OffendingObject) << "the own tab stays";
}

// `None` has no row, because it has no view to switch to; the next test covers it together with
// values outside the enumeration.
INSTANTIATE_TEST_SUITE_P(
    Views, BrowserHelperShowTabTest,
    ::testing::Values(ViewCase{MBTab::Model, "ShellPlugin.ModelView"},
                      ViewCase{MBTab::Study, "ModelingPlugin.StudyView"},
                      ViewCase{MBTab::AnalysisReadiness,
                               "ModelingPlugin.PivotDataContext.AnalysisReadiness.Itemization"},
                      ViewCase{MBTab::OffendingObject,
                               "ModelingPlugin.PivotDataContext.AR2.OffendingObject"}),
    ::testing::PrintToStringParamName());

TEST_F(BrowserHelperEditsTest, ShowTabOfNoneOrAnyValueAboveThreeInvokesNothing) {
    inChild([this] {
        // The command is defined although it must not run. The empty request list then comes from
        // the tab being refused and not from a command that could not be found.
        processor().defineCommand("ORVO.ShellPlugin", "SwitchMDPView");
        BrowserHelper helper;
        for (MBTab tab : {MBTab::None, static_cast<MBTab>(5), static_cast<MBTab>(-1)})
            helper.showTab(tab);
        EXPECT_TRUE(processor().createRequests().empty());
    });
}

// This fixture defines no command, unlike `BrowserHelperShowTabTest`. The helper still makes its
// one create request, gets no command back, and must return without throwing.
TEST_F(BrowserHelperEditsTest, ShowTabOfAnUnknownCommandRunsNothingAndReturnsNormally) {
    inChild([this] {
        BrowserHelper helper;
        EXPECT_NO_THROW(helper.showTab(MBTab::Study));
        EXPECT_EQ(processor().createRequests().size(), 1u);
        EXPECT_TRUE(processor().commands().empty());
    });
}

}  // namespace
