// The dependency-graph members of the engineering-object adapter, driven through the stand-in's
// dependency store: the tests read the graph the calls leave, and the host's call log where the
// route or the order of the calls is what counts.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/model/EOMObjectAdapter.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "tests/model/EOMObjectsFixture.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::EOMObjectsFixture;
using dromla::testing::FakeEOMObject;
using dromla::testing::FakePersistentObject;
using dromla::testing::HostFailure;
using dromla::testing::kThrowingFailures;
using orvo::kelda::plugin::dromla::EOMObjectAdapter;
using ZEL::EOM::IEOMDependenciesInterface;
using ZEL::EOM::IEOMObjectSequence;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using Ids = std::vector<GUIDDATA>;
using Log = std::vector<std::string>;
using Nodes = EOMObjectAdapter::EOMObjectList;
using EOMObject = EOMObjectAdapter::EOMObject;

// Copies the handles in order, null ones included, so the sequence overloads receive exactly the
// input that the vector overloads get.
IEOMObjectSequence toSequence(const Nodes& nodes) {
    IEOMObjectSequence sequence;
    for (const auto& node : nodes) sequence.push_back(node);
    return sequence;
}

// Position of the first log entry equal to `entry` (the log's size when there is none).
std::size_t positionOf(const Log& log, const std::string& entry) {
    // A missing entry ranks behind every entry that is present. An EXPECT_LT on two positions
    // therefore fails when its left entry was never logged, but it can't tell a late right entry
    // from an absent one.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

// Supplies one object under test, five nodes that can take part in dependencies, and two objects
// that can't: one without a dpo and one that refuses the dependency interface. Ids are fixed, so
// expected graphs can be written as id lists.
class DependencyGraphTest : public EOMObjectsFixture {
protected:
    // The base set-up must run first because the objects are made through it. Clearing the log
    // comes last: building the adapter may already ask the object, and tests that read the first
    // log entry or expect an empty log need it to start with their own calls.
    void SetUp() override {
        EOMObjectsFixture::SetUp();
        object = &graphObject({100, 0}, "object");
        for (int i = 1; i <= 5; ++i) {
            const std::string name = "n" + std::to_string(i);
            // Node i gets the id {i, 0}, so n3 has {3, 0}. These ids stay clear of 50, 60 and 100
            // used for the other objects.
            FakeEOMObject& made = plainObject({static_cast<std::uint64_t>(i), 0}, name);
            nodeDpo.push_back(&giveDpo(made, name));
            node.push_back(&made);
        }
        plain = &plainObject({50, 0}, "plain");  // no dpo: never takes part
        refusing = &graphObject({60, 0}, "refusing");
        // A count of 1 makes the cast to the dependency interface fail; 0 lets it succeed again,
        // as a later test does on the object.
        refusing->refuseInterface<IEOMDependenciesInterface>(1);
        adapter = EOMObjectAdapter(handleOf(*object));
        // The adapter is a fixture member and would otherwise hold its handle until the fixture
        // itself is destroyed. Assigning an empty adapter releases the object during teardown.
        onTearDown([this] { adapter = EOMObjectAdapter(); });
        store.clearLog();
    }

    // The argument counts from 1 to match the names: n(3) is node[2], logged as "n3". Passing 0
    // would index before the start of the vector.
    EOMObject n(int i) { return handleOf(*node[i - 1]); }
    GUIDDATA id(int i) const { return node[i - 1]->id(); }
    // The ids come back in the order the links were made, and the tests compare whole vectors, so
    // both the order and the repeats of links matter.
    Ids upstreamOfObject() const { return store.upstreamOf(object->id()); }
    Ids downstreamOfObject() const { return store.downstreamOf(object->id()); }
    // Links the nodes above the object directly in the store.
    void linkAbove(std::initializer_list<int> nodes) {
        for (int i : nodes) store.link(id(i), object->id());
    }

    FakeEOMObject* object = nullptr;
    std::vector<FakeEOMObject*> node;
    std::vector<FakePersistentObject*> nodeDpo;  // each node's dpo, in node order
    FakeEOMObject* plain = nullptr;
    FakeEOMObject* refusing = nullptr;
    EOMObjectAdapter adapter;
};

// The four multi-node adding forms.
struct AddForm {
    // One row describes a way to call the adapter and the trace it must leave at the host. The
    // same tests then run for each row.
    const char* name;
    std::function<bool(EOMObjectAdapter&, const Nodes&)> run;
    // Called on the node, not on the object: putting n1 above the object shows up in the log as n1
    // adding a downstream.
    const char* hostOperation;
    // The by-id forms read the object's id once for the whole list, however many nodes are linked;
    // the by-handle forms don't read it.
    int idReads;  // of the object, when some node takes part
};

void PrintTo(const AddForm& form, std::ostream* out) { *out << form.name; }

// Vector and sequence overloads share a host operation. What separates the generations is whether
// the object is handed over as a handle or as an id.
const AddForm kAddForms[] = {
    {"VectorByHandle", [](EOMObjectAdapter& a, const Nodes& l) { return a.addUpstreamNodes(l); },
     "addDownstream", 0},
    {"SequenceByHandle",
     [](EOMObjectAdapter& a, const Nodes& l) { return a.addUpstreamNodes(toSequence(l)); },
     "addDownstream", 0},
    {"VectorById", [](EOMObjectAdapter& a, const Nodes& l) { return a.addUpstreamNodesV2(l); },
     "addDownstreamByGUID", 1},
    {"SequenceById",
     [](EOMObjectAdapter& a, const Nodes& l) { return a.addUpstreamNodesV2(toSequence(l)); },
     "addDownstreamByGUID", 1},
};

class AddUpstreamTest : public DependencyGraphTest, public ::testing::WithParamInterface<AddForm> {
protected:
    bool run(const Nodes& nodes) { return GetParam().run(adapter, nodes); }
    // Builds the log entry of a link made by the named node, for example "n1.addDownstream" for
    // the by-handle rows.
    std::string linkCall(const std::string& who) const {
        return who + "." + GetParam().hostOperation;
    }
};

// Of five entries only n1 and n2 take part; the object without a dpo, the null handle and the
// refusing object are skipped. The answer is still true, because one linked node is enough.
TEST_P(AddUpstreamTest, LinksEveryTakingPartNodeAboveTheObjectAfterTestingThemAll) {
    EXPECT_TRUE(run({n(1), handleOf(*plain), n(2), EOMObject(), handleOf(*refusing)}));
    EXPECT_EQ(upstreamOfObject(), (Ids{id(1), id(2)}));
    const Log& log = store.log();
    const std::size_t firstLink = positionOf(log, linkCall("n1"));
    // Without this check a missing link entry would yield the log's size, and the order check
    // below would pass without proving anything.
    ASSERT_LT(firstLink, log.size());
    EXPECT_LT(positionOf(log, "n2-dpo.supportsDependencies"), firstLink)
        << "every node is tested before the first link";
    EXPECT_EQ(store.logOf(GetParam().hostOperation), (Log{linkCall("n1"), linkCall("n2")}));
    EXPECT_EQ(object->calls("getGUID"), GetParam().idReads);
    EXPECT_EQ(refusing->totalCalls(), 0) << "a node without the interface is asked nothing";
    EXPECT_EQ(plain->calls("getDpo"), 1);
}

// The object's own test comes before the look at the list, so one getDpo call is seen even though
// there is nothing to link.
TEST_P(AddUpstreamTest, EmptyListAnswersFalseAfterTestingTheObject) {
    EXPECT_FALSE(run({}));
    EXPECT_EQ(object->calls("getDpo"), 1);
    EXPECT_EQ(object->calls("getGUID"), 0) << "no id is read";
    EXPECT_TRUE(store.links().empty());
}

// Skipping every node counts as failure: the answer is false when nothing was left to link,
// although no call failed.
TEST_P(AddUpstreamTest, NoTakingPartNodeAnswersFalseWithoutLink) {
    EXPECT_FALSE(run({handleOf(*plain), EOMObject(), handleOf(*refusing)}));
    EXPECT_TRUE(store.links().empty());
    EXPECT_TRUE(store.logOf(GetParam().hostOperation).empty());
}

// The adapter neither removes duplicates nor guards against a self link. Passing n1 twice leaves
// two links from n1, and passing the object leaves one link from it to itself.
TEST_P(AddUpstreamTest, RepeatsAndTheObjectItselfAreLinkedAsGiven) {
    EXPECT_TRUE(run({n(1), handleOf(*object), n(1)}));
    EXPECT_EQ(store.linkCount(id(1), object->id()), 2u);
    EXPECT_EQ(store.linkCount(object->id(), object->id()), 1u);
}

// Walks through three reasons for the object not to take part: the cast fails, its dpo gives no
// dependency support, or it has no dpo. In each case the answer is false before any node is
// touched.
TEST_P(AddUpstreamTest, ObjectThatDoesNotTakePartAnswersFalseAndAsksNoNode) {
    object->refuseInterface<IEOMDependenciesInterface>(1);
    EXPECT_FALSE(run({n(1)}));
    EXPECT_EQ(object->calls("getDpo"), 0) << "the cast comes first";
    // The cast has to succeed again, otherwise the two dpo cases below would stop at it and never
    // reach the dpo.
    object->refuseInterface<IEOMDependenciesInterface>(0);

    auto& unsupported = make<dromla::testing::FakePersistentObject>(object->id(), "unsupported");
    object->setDpo(&unsupported);
    EXPECT_FALSE(run({n(1)}));
    object->setDpo(nullptr);
    EXPECT_FALSE(run({n(1)}));
    // The single request stems from the run with this dpo in place; the run after it found a null
    // dpo and had nothing to ask.
    EXPECT_EQ(unsupported.dependencySupportRequests(), 1) << "a null dpo is asked nothing more";
    EXPECT_EQ(node[0]->totalCalls(), 0);
    EXPECT_TRUE(store.links().empty());
}

// There is no rollback. The links of n1 and n2 stay, n4 and n5 are never reached, and the answer
// is false, so a caller can't read false as "nothing was changed".
TEST_P(AddUpstreamTest, HostExceptionAtTheThirdOfFiveNodesKeepsTheFirstTwoLinks) {
    node[2]->throwOn(GetParam().hostOperation);
    EXPECT_FALSE(run({n(1), n(2), n(3), n(4), n(5)}));
    EXPECT_EQ(upstreamOfObject(), (Ids{id(1), id(2)}));
    EXPECT_EQ(node[3]->calls(GetParam().hostOperation), 0);
    EXPECT_EQ(node[4]->calls(GetParam().hostOperation), 0);
}

// Since all nodes are tested before the first link, a failure while testing n2 leaves the graph
// untouched, even for n1, which had already passed.
TEST_P(AddUpstreamTest, HostExceptionWhileTestingAnswersFalseWithoutLink) {
    node[1]->throwOn("getDpo");
    EXPECT_FALSE(run({n(1), n(2), n(3)}));
    EXPECT_TRUE(store.links().empty());
}

// The result code is ignored and only the written answer decides. Both dpos report code 5, yet n2
// is linked because its answer is true, while n1 is left out.
TEST_P(AddUpstreamTest, OnlyTheAnswerOfTheDependencySupportCounts) {
    nodeDpo[0]->setResultCode(5);        // fails without writing: the answer stays as preset
    nodeDpo[1]->setResultCode(5, true);  // reports a failure but answers true
    EXPECT_TRUE(run({n(1), n(2)}));
    EXPECT_EQ(upstreamOfObject(), Ids{id(2)});
    // The object is tested first and the nodes follow in list order.
    EXPECT_EQ(store.logOf("supportsDependencies"),
              (Log{"object-dpo.supportsDependencies", "n1-dpo.supportsDependencies",
                   "n2-dpo.supportsDependencies"}));
    EXPECT_EQ(store.logOf(GetParam().hostOperation), Log{linkCall("n2")});
}

INSTANTIATE_TEST_SUITE_P(Forms, AddUpstreamTest, ::testing::ValuesIn(kAddForms),
                         dromla::testing::RowName());

// Every kind of exception a host may raise, at the third of five nodes.
class AddUpstreamFailureTest
    : public DependencyGraphTest,
      public ::testing::WithParamInterface<std::tuple<AddForm, HostFailure>> {};

// Repeats the failure at n3 for each kind of exception, to show that none of them leaves the
// adapter and that the links made so far are kept.
TEST_P(AddUpstreamFailureTest, IsCaughtAndAnswersFalseKeepingTheLinksMadeBeforeIt) {
    const AddForm& form = std::get<0>(GetParam());
    const std::string operation = form.hostOperation;
    node[2]->throwOn(operation, std::get<1>(GetParam()));
    // Starts as true so that the false expected below can only come from the call.
    bool answer = true;
    EXPECT_NO_THROW(answer = form.run(adapter, {n(1), n(2), n(3), n(4), n(5)}));
    EXPECT_FALSE(answer);
    EXPECT_EQ(upstreamOfObject(), (Ids{id(1), id(2)}));
    // The throwing call is logged as well, which is why there are three entries for only two
    // links. No entry for n4 or n5 shows that the loop ended there.
    EXPECT_EQ(store.logOf(operation),
              (Log{"n1." + operation, "n2." + operation, "n3." + operation}));
}

// Pairs each form with each failure kind, so a new row in either table extends the suite by
// itself.
INSTANTIATE_TEST_SUITE_P(Kinds, AddUpstreamFailureTest,
                         ::testing::Combine(::testing::ValuesIn(kAddForms),
                                            ::testing::ValuesIn(kThrowingFailures)),
                         dromla::testing::RowAndFailureName());

// The three multi-node removing forms.
struct RemoveForm {
    // The removing forms have no answer to check, so their tests rely on the remaining links and
    // on the host's log.
    const char* name;
    std::function<void(EOMObjectAdapter&, const Nodes&)> run;
    const char* hostOperation;
    // Removing by id reads the object's id before looking at the list, so even an empty list costs
    // one read. The adding forms read no id in that case.
    int idReadsForEmptyList;
};

void PrintTo(const RemoveForm& form, std::ostream* out) { *out << form.name; }

// As with adding, the operations are called on the nodes, each of which drops the object from its
// downstream side.
const RemoveForm kRemoveForms[] = {
    {"VectorByObjectSequence",
     [](EOMObjectAdapter& a, const Nodes& l) { a.removeUpstreamNodes(l); },
     "removeDownstreamObjects", 0},
    {"SequenceByHandle",
     [](EOMObjectAdapter& a, const Nodes& l) { a.removeUpstreamNodes(toSequence(l)); },
     "removeDownstream", 0},
    {"VectorById", [](EOMObjectAdapter& a, const Nodes& l) { a.removeUpstreamNodesV2(l); },
     "removeDownstreamByGUID", 1},
};

class RemoveUpstreamTest : public DependencyGraphTest,
                           public ::testing::WithParamInterface<RemoveForm> {
protected:
    void run(const Nodes& nodes) { GetParam().run(adapter, nodes); }
};

// Two links survive for different reasons: n3 was not in the list, and the refusing object was in
// the list but was skipped because it can't be cast to the dependency interface.
TEST_P(RemoveUpstreamTest, UnlinksEveryTakingPartNode) {
    linkAbove({1, 2, 3});
    // Linked directly in the store, since the adapter would skip this object when adding too.
    store.link(refusing->id(), object->id());
    run({n(1), handleOf(*plain), n(2), EOMObject(), handleOf(*refusing)});
    EXPECT_EQ(upstreamOfObject(), (Ids{id(3), refusing->id()}));
    EXPECT_EQ(store.logOf(GetParam().hostOperation),
              (Log{std::string("n1.") + GetParam().hostOperation,
                   std::string("n2.") + GetParam().hostOperation}));
}

// The object is tested even with no nodes given, and the removing operation is not called at all.
TEST_P(RemoveUpstreamTest, EmptyListTestsTheObjectAndCallsNoDependencyInterface) {
    run({});
    EXPECT_EQ(object->calls("getDpo"), 1);
    EXPECT_EQ(object->calls("getGUID"), GetParam().idReadsForEmptyList);
    EXPECT_TRUE(store.logOf(GetParam().hostOperation).empty());
}

// Removing differs from adding here: each node is tested and unlinked before the next one is
// looked at. A failure while testing a later node thus comes after the earlier nodes are already
// unlinked.
TEST_P(RemoveUpstreamTest, NodesAreTestedAndUnlinkedOneAfterTheOther) {
    linkAbove({1, 2});
    run({n(1), n(2)});
    const Log& log = store.log();
    EXPECT_LT(positionOf(log, std::string("n1.") + GetParam().hostOperation),
              positionOf(log, "n2.getDpo"));
}

// The links of n1 and n2 are gone for good, n3 keeps its link because its call threw, and n4 and
// n5 are not tried.
TEST_P(RemoveUpstreamTest, HostExceptionStopsWhereItArose) {
    linkAbove({1, 2, 3, 4, 5});
    node[2]->throwOn(GetParam().hostOperation);
    run({n(1), n(2), n(3), n(4), n(5)});
    EXPECT_EQ(upstreamOfObject(), (Ids{id(3), id(4), id(5)}));
}

// A null dpo on the object ends the call before the first node is asked, so an existing link
// stays.
TEST_P(RemoveUpstreamTest, ObjectWithoutDpoSupportRemovesNothing) {
    linkAbove({1});
    object->setDpo(nullptr);
    run({n(1)});
    EXPECT_EQ(upstreamOfObject(), (Ids{id(1)}));
    EXPECT_EQ(node[0]->totalCalls(), 0);
}

// The removing call goes to the node's dependency interface, so the object's own is not needed.
// Adding is stricter: there a refused cast on the object already answers false.
TEST_P(RemoveUpstreamTest, ObjectWithoutTheDependencyInterfaceStillUnlinks) {
    linkAbove({1, 2});
    object->refuseInterface<IEOMDependenciesInterface>(1);
    run({n(1)});
    EXPECT_EQ(upstreamOfObject(), Ids{id(2)}) << "only the dependency test applies to the object";
}

INSTANTIATE_TEST_SUITE_P(Forms, RemoveUpstreamTest, ::testing::ValuesIn(kRemoveForms),
                         dromla::testing::RowName());

// Every kind of exception a host may raise, at the third of five nodes.
class RemoveUpstreamFailureTest
    : public DependencyGraphTest,
      public ::testing::WithParamInterface<std::tuple<RemoveForm, HostFailure>> {};

// The nodes before the failure are unlinked and the rest stay, whichever kind of exception is
// raised.
TEST_P(RemoveUpstreamFailureTest, IsCaughtAndStopsWhereItArose) {
    const RemoveForm& form = std::get<0>(GetParam());
    const std::string operation = form.hostOperation;
    linkAbove({1, 2, 3, 4, 5});
    node[2]->throwOn(operation, std::get<1>(GetParam()));
    EXPECT_NO_THROW(form.run(adapter, {n(1), n(2), n(3), n(4), n(5)}));
    EXPECT_EQ(upstreamOfObject(), (Ids{id(3), id(4), id(5)}));
    // The third entry is the call that threw; it was logged but removed nothing.
    EXPECT_EQ(store.logOf(operation),
              (Log{"n1." + operation, "n2." + operation, "n3." + operation}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemoveUpstreamFailureTest,
                         ::testing::Combine(::testing::ValuesIn(kRemoveForms),
                                            ::testing::ValuesIn(kThrowingFailures)),
                         dromla::testing::RowAndFailureName());

// The single-node forms run the multi-node form of the other generation.
struct SingleForm {
    const char* name;
    std::function<void(EOMObjectAdapter&, const EOMObject&)> run;
    // Decides whether n1 must be linked beforehand and whether the link is expected to exist
    // afterwards.
    bool adds;
    const char* hostOperation;
};

void PrintTo(const SingleForm& form, std::ostream* out) { *out << form.name; }

// The generations cross over: the plain names end in the by-id host operations, and the V2 names
// end in those that take handles. Code that relies on one route has to look here and not at the
// suffix.
const SingleForm kSingleForms[] = {
    {"AddUpstreamNode", [](EOMObjectAdapter& a, const EOMObject& x) { a.addUpstreamNode(x); }, true,
     "addDownstreamByGUID"},
    {"AddUpstreamNodeV2", [](EOMObjectAdapter& a, const EOMObject& x) { a.addUpstreamNodeV2(x); },
     true, "addDownstream"},
    {"RemoveUpstreamNode", [](EOMObjectAdapter& a, const EOMObject& x) { a.removeUpstreamNode(x); },
     false, "removeDownstreamByGUID"},
    {"RemoveUpstreamNodeV2",
     [](EOMObjectAdapter& a, const EOMObject& x) { a.removeUpstreamNodeV2(x); }, false,
     "removeDownstreamObjects"},
};

class SingleNodeFormTest : public DependencyGraphTest,
                           public ::testing::WithParamInterface<SingleForm> {};

TEST_P(SingleNodeFormTest, ReachesTheHostThroughTheOtherGeneration) {
    // A removing form needs a link to take away; an adding form starts from an empty graph.
    if (!GetParam().adds) linkAbove({1});
    GetParam().run(adapter, n(1));
    EXPECT_EQ(upstreamOfObject(), GetParam().adds ? Ids{id(1)} : Ids{});
    EXPECT_EQ(store.logOf(GetParam().hostOperation),
              Log{std::string("n1.") + GetParam().hostOperation});
}

INSTANTIATE_TEST_SUITE_P(Forms, SingleNodeFormTest, ::testing::ValuesIn(kSingleForms),
                         dromla::testing::RowName());

// The result of the list form is passed through, so a node without a dpo and a null handle both
// answer false.
TEST_F(DependencyGraphTest, SingleNodeFormsAnswerWhatTheirMultiNodeFormAnswers) {
    EXPECT_TRUE(adapter.addUpstreamNode(n(1)));
    EXPECT_TRUE(adapter.addUpstreamNodeV2(n(2)));
    EXPECT_FALSE(adapter.addUpstreamNode(handleOf(*plain)));
    EXPECT_FALSE(adapter.addUpstreamNodeV2(EOMObject()));
}

// The roles are swapped: a temporary adapter is built on the node and the object becomes its
// upstream node. That is why the host operations are logged on the object and why the node is
// tested first.
TEST_F(DependencyGraphTest, DownstreamFormsMakeTheObjectUpstreamOfTheNode) {
    EXPECT_TRUE(adapter.addDownstreamNode(n(1)));
    EXPECT_EQ(store.log().front(), "n1.isDetached") << "the node is asked before anything else";
    EXPECT_LT(positionOf(store.log(), "n1.getDpo"), positionOf(store.log(), "object.getDpo"))
        << "the node is tested first, then the object";
    EXPECT_EQ(store.logOf("addDownstream"), Log{"object.addDownstream"});

    EXPECT_TRUE(adapter.addDownstreamNodeV2(n(2)));
    EXPECT_EQ(store.logOf("addDownstreamByGUID"), Log{"object.addDownstreamByGUID"});
    EXPECT_EQ(downstreamOfObject(), (Ids{id(1), id(2)}));

    adapter.removeDownstreamNode(n(1));
    EXPECT_EQ(store.logOf("removeDownstreamObjects"), Log{"object.removeDownstreamObjects"});
    adapter.removeDownstreamNodeV2(n(2));
    EXPECT_EQ(store.logOf("removeDownstreamByGUID"), Log{"object.removeDownstreamByGUID"});
    EXPECT_TRUE(downstreamOfObject().empty());
    // Each temporary adapter holds a handle on the node only during the call; a count above zero
    // would mean that one had outlived it.
    EXPECT_EQ(node[0]->refCount(), 0) << "the temporary adapters are gone";
}

// A null node ends the call before the object is tested, so not even a getDpo on the object is
// logged.
TEST_F(DependencyGraphTest, DownstreamFormsWithANullNodeMakeNoHostCall) {
    EXPECT_FALSE(adapter.addDownstreamNode(EOMObject()));
    EXPECT_FALSE(adapter.addDownstreamNodeV2(EOMObject()));
    adapter.removeDownstreamNode(EOMObject());
    adapter.removeDownstreamNodeV2(EOMObject());
    EXPECT_TRUE(store.log().empty());
}

// Adapting the node asks isDetached, and that happens outside the handler that protects the
// linking calls. Callers of the downstream forms must therefore expect host exceptions that the
// upstream forms would swallow.
TEST_F(DependencyGraphTest, NodesIsDetachedFailureReachesTheCaller) {
    node[0]->throwOn("isDetached");
    EXPECT_THROW(adapter.addDownstreamNode(n(1)), ZEL::ZELSystemException_24);
    EXPECT_THROW(adapter.removeDownstreamNodeV2(n(1)), ZEL::ZELSystemException_24);
    EXPECT_TRUE(store.links().empty());
}

// An empty list answers true here, unlike in the upstream forms, which answer false. Nodes are
// handled one by one, so those before the failing one stay linked.
TEST_F(DependencyGraphTest, AddDownstreamNodesStopsAtTheFirstNodeThatAnswersFalse) {
    EXPECT_TRUE(adapter.addDownstreamNodes({}));
    EXPECT_TRUE(store.log().empty()) << "an empty list makes no host call";

    // n1 is linked, the object without a dpo answers false, and n2 behind it is left alone.
    EXPECT_FALSE(adapter.addDownstreamNodes({n(1), handleOf(*plain), n(2)}));
    EXPECT_EQ(downstreamOfObject(), Ids{id(1)});
    EXPECT_EQ(node[1]->calls("isDetached"), 0) << "later nodes are not handled";

    // Had the call above gone on to n2, it would now appear twice in the graph.
    EXPECT_TRUE(adapter.addDownstreamNodes({n(2), n(3)}));
    EXPECT_EQ(downstreamOfObject(), (Ids{id(1), id(2), id(3)}));
}

// The list forms make one host call per node, so two nodes give two equal entries on the object,
// first for adding and then for removing.
TEST_F(DependencyGraphTest, DownstreamListFormsGoThroughTheHandleFormNotTheIdForm) {
    EXPECT_TRUE(adapter.addDownstreamNodes({n(1), n(2)}));
    EXPECT_EQ(store.logOf("addDownstream"), (Log{"object.addDownstream", "object.addDownstream"}));
    EXPECT_TRUE(store.logOf("addDownstreamByGUID").empty());
    EXPECT_EQ(downstreamOfObject(), (Ids{id(1), id(2)})) << "the host received the nodes' handles";

    adapter.removeDownstreamNodes({n(1), n(2)});
    EXPECT_EQ(store.logOf("removeDownstreamObjects"),
              (Log{"object.removeDownstreamObjects", "object.removeDownstreamObjects"}));
    EXPECT_TRUE(store.logOf("removeDownstreamByGUID").empty());
    EXPECT_TRUE(downstreamOfObject().empty());
    EXPECT_EQ(node[0]->calls("getGUID") + node[1]->calls("getGUID"), 0) << "no id is read";
}

// Removing doesn't stop at a node that can't take part: n3 is unlinked although a node without a
// dpo and a null handle come before it. Only n2, which was not listed, remains.
TEST_F(DependencyGraphTest, RemoveDownstreamNodesHandlesEveryNode) {
    ASSERT_TRUE(adapter.addDownstreamNodes({n(1), n(2), n(3)}));
    adapter.removeDownstreamNodes({n(1), handleOf(*plain), EOMObject(), n(3)});
    EXPECT_EQ(downstreamOfObject(), Ids{id(2)});
}

// With no object held, the upstream and clearing forms return before they ask the nodes anything,
// so the whole log stays empty up to the downstream calls.
TEST_F(DependencyGraphTest, AdapterWithoutObjectAddsNothingAndAsksNothingOnItsOwnSide) {
    EOMObjectAdapter empty;
    const Nodes nodes = {n(1), n(2)};
    EXPECT_FALSE(empty.addUpstreamNodes(nodes));
    EXPECT_FALSE(empty.addUpstreamNodes(toSequence(nodes)));
    EXPECT_FALSE(empty.addUpstreamNodesV2(nodes));
    EXPECT_FALSE(empty.addUpstreamNodesV2(toSequence(nodes)));
    EXPECT_FALSE(empty.addUpstreamNode(n(1)));
    EXPECT_FALSE(empty.addUpstreamNodeV2(n(1)));
    empty.removeUpstreamNodes(nodes);
    empty.removeUpstreamNodes(toSequence(nodes));
    empty.removeUpstreamNodesV2(nodes);
    empty.removeUpstreamNode(n(1));
    empty.removeUpstreamNodeV2(n(1));
    empty.clearUpstreamNodes();
    empty.clearUpstreamNodesbyType(u"Part");
    empty.clearDownstreamNodesV2();
    EXPECT_TRUE(store.log().empty());

    // The downstream forms adapt the node, which the constructor asks; nothing is linked.
    EXPECT_FALSE(empty.addDownstreamNode(n(1)));
    EXPECT_FALSE(empty.addDownstreamNodeV2(n(1)));
    EXPECT_FALSE(empty.addDownstreamNodes(nodes));
    empty.removeDownstreamNodes(nodes);
    EXPECT_TRUE(store.links().empty());
    // The log is no longer empty at this point, so the linking and unlinking operations are
    // checked by name.
    for (const char* operation : {"addDownstream", "addDownstreamByGUID", "removeDownstreamObjects",
                                  "removeDownstreamByGUID"})
        EXPECT_TRUE(store.logOf(operation).empty()) << operation;
}

// Clearing the upstream side starts from ids and has to open each object before it can unlink it,
// so these tests need the factory in place.
class ClearUpstreamTest : public DependencyGraphTest {
protected:
    void SetUp() override {
        DependencyGraphTest::SetUp();
        installFactory();
    }
};

// All three clearing forms cast the object before any host call, so a refused cast leaves both
// sides of the graph and the log unchanged.
TEST_F(ClearUpstreamTest, ObjectWithoutTheDependencyInterfaceClearsNothing) {
    linkAbove({1});
    store.link(object->id(), id(2));
    object->refuseInterface<IEOMDependenciesInterface>(1);
    adapter.clearUpstreamNodes();
    adapter.clearUpstreamNodesbyType(u"Any");
    adapter.clearDownstreamNodesV2();
    EXPECT_TRUE(store.log().empty()) << "the cast comes first";
    EXPECT_EQ(upstreamOfObject(), Ids{id(1)});
    EXPECT_EQ(downstreamOfObject(), Ids{id(2)});
}

// An id that opens no object, an object without a dpo and a refusing object are passed over and
// keep their links. n3 is linked after them to show that the loop carries on.
TEST_F(ClearUpstreamTest, UnlinksEveryUpstreamObjectThatOpensAndTakesPart) {
    const GUIDDATA unknown{55, 0};
    linkAbove({1, 2});
    store.link(unknown, object->id());
    store.link(plain->id(), object->id());
    store.link(refusing->id(), object->id());
    linkAbove({3});
    adapter.clearUpstreamNodes();
    EXPECT_EQ(upstreamOfObject(), (Ids{unknown, plain->id(), refusing->id()}));
    // Every upstream id is opened in link order, including the one for which there is no object.
    EXPECT_EQ(core->opened(), (Ids{id(1), id(2), unknown, plain->id(), refusing->id(), id(3)}));
    EXPECT_EQ(store.logOf("removeDownstreamObjects"),
              (Log{"n1.removeDownstreamObjects", "n2.removeDownstreamObjects",
                   "n3.removeDownstreamObjects"}));
}

// The three entries are the whole route when there is nothing to clear: test the object, then ask
// for the ids.
TEST_F(ClearUpstreamTest, WithoutUpstreamObjectsOnlyTheIdsAreAsked) {
    adapter.clearUpstreamNodes();
    EXPECT_EQ(store.log(),
              (Log{"object.getDpo", "object-dpo.supportsDependencies", "object.getUpstreamGUIDs"}));
}

// The type name must match exactly, including case: n1 is unlinked, while n3 with the same name in
// lower case stays.
TEST_F(ClearUpstreamTest, ByTypeLeavesOtherTypesLinked) {
    node[0]->setTypeName(u"CompPart::FEPartRep");
    node[1]->setTypeName(u"Assembly::AssemblyRep");
    node[2]->setTypeName(u"comppart::fepartrep");
    refusing->setTypeName(u"CompPart::FEPartRep");
    linkAbove({1, 2, 3});
    store.link(refusing->id(), object->id());
    adapter.clearUpstreamNodesbyType(u"CompPart::FEPartRep");
    EXPECT_EQ(upstreamOfObject(), (Ids{id(2), id(3), refusing->id()}));
    EXPECT_EQ(refusing->calls("getTypeName"), 0) << "its cast failed: its type is not asked";
}

// The checks run in a fixed order: open, cast, compare the type, then test the dpo. An object of
// another type therefore costs a getTypeName call but no getDpo call.
TEST_F(ClearUpstreamTest, ByTypeThatNoUpstreamObjectHasOpensAndAsksEachButRemovesNothing) {
    linkAbove({1, 2});
    store.link(refusing->id(), object->id());
    adapter.clearUpstreamNodesbyType(u"Nothing::Such");
    EXPECT_EQ(upstreamOfObject(), (Ids{id(1), id(2), refusing->id()}));
    EXPECT_EQ(core->opened(), (Ids{id(1), id(2), refusing->id()}));
    EXPECT_EQ(node[0]->calls("getTypeName") + node[1]->calls("getTypeName"), 2);
    EXPECT_EQ(node[0]->calls("getDpo"), 0) << "the type is checked before the dependency test";
}

// Covers three places where the host can fail: while unlinking, while listing the ids and while
// testing the object. All of them lie inside the handler.
TEST_F(ClearUpstreamTest, HostExceptionStopsWhereItAroseAndDoesNotReachTheCaller) {
    linkAbove({1, 2, 3});
    node[1]->throwOn("removeDownstreamObjects");
    adapter.clearUpstreamNodes();
    EXPECT_EQ(upstreamOfObject(), (Ids{id(2), id(3)}));

    object->throwOn("getUpstreamGUIDs");
    EXPECT_NO_THROW(adapter.clearUpstreamNodesbyType(u"Any"));
    // Clears the earlier failure so that the next call can only fail at getDpo.
    object->stopThrowing();
    object->throwOn("getDpo");
    EXPECT_NO_THROW(adapter.clearUpstreamNodes()) << "the object's test is inside the handler";
}

// The downstream side is cleared in one call on the object, which gets its own list of ids back.
// The id {77, 0} belongs to no object and is unlinked all the same, which the upstream clearing
// would not do.
TEST_F(DependencyGraphTest, ClearDownstreamHandsTheDownstreamIdsBackUnopened) {
    installFactory();
    store.link(object->id(), id(1));
    store.link(object->id(), GUIDDATA{77, 0});
    adapter.clearDownstreamNodesV2();
    EXPECT_TRUE(downstreamOfObject().empty());
    EXPECT_TRUE(core->opened().empty());
    EXPECT_EQ(node[0]->totalCalls(), 0) << "downstream objects are neither opened nor tested";
    EXPECT_EQ(store.logOf("removeDownstreamByGUID"), Log{"object.removeDownstreamByGUID"});

    adapter.clearDownstreamNodesV2();
    EXPECT_EQ(store.logOf("removeDownstreamByGUID").size(), 2u)
        << "called with the empty sequence too";
}

// The object is tested before the handler begins, so a failing getDpo reaches the caller here,
// whereas clearUpstreamNodes swallows it.
TEST_F(DependencyGraphTest, ClearDownstreamCatchesOnlyTheDependencyCalls) {
    object->throwOn("getDownstreamGUIDs");
    EXPECT_NO_THROW(adapter.clearDownstreamNodesV2());
    object->stopThrowing();
    object->throwOn("getDpo");
    EXPECT_THROW(adapter.clearDownstreamNodesV2(), ZEL::ZELSystemException_24);
}

// Every kind of exception a host may raise.
class GraphClearFailureTest : public DependencyGraphTest,
                              public ::testing::WithParamInterface<HostFailure> {};

// The first run removes n1 and n2 and stops at n3. The second run finds n3 first in the list and
// fails at once, which gives four log entries in total.
TEST_P(GraphClearFailureTest, ClearingUpstreamCatchesItAndStopsWhereItArose) {
    installFactory();
    linkAbove({1, 2, 3, 4, 5});
    node[2]->throwOn("removeDownstreamObjects", GetParam());
    EXPECT_NO_THROW(adapter.clearUpstreamNodes());
    EXPECT_EQ(upstreamOfObject(), (Ids{id(3), id(4), id(5)}));
    // The nodes have no type name, so each one has the empty type asked for here.
    EXPECT_NO_THROW(adapter.clearUpstreamNodesbyType(icu::UnicodeString()));
    EXPECT_EQ(upstreamOfObject(), (Ids{id(3), id(4), id(5)}));
    EXPECT_EQ(store.logOf("removeDownstreamObjects"),
              (Log{"n1.removeDownstreamObjects", "n2.removeDownstreamObjects",
                   "n3.removeDownstreamObjects", "n3.removeDownstreamObjects"}));
}

// The same exception is swallowed or passed on depending on where it arises: inside the removing
// call it is caught and the link stays, while in the object's test it gets out.
TEST_P(GraphClearFailureTest, ClearingDownstreamCatchesItOnlyInTheDependencyCalls) {
    store.link(object->id(), id(1));
    object->throwOn("removeDownstreamByGUID", GetParam());
    EXPECT_NO_THROW(adapter.clearDownstreamNodesV2());
    EXPECT_EQ(downstreamOfObject(), Ids{id(1)});
    EXPECT_EQ(store.logOf("removeDownstreamByGUID"), Log{"object.removeDownstreamByGUID"});

    // Turns the first failure off, leaving getDpo as the only call that throws.
    object->throwOn("removeDownstreamByGUID", HostFailure::None);
    object->throwOn("getDpo", GetParam());
    EXPECT_ANY_THROW(adapter.clearDownstreamNodesV2()) << "the object's test is outside";
    // The one entry is from the first run; the second threw before it could ask for the ids.
    EXPECT_EQ(store.logOf("getDownstreamGUIDs").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraphClearFailureTest, ::testing::ValuesIn(kThrowingFailures),
                         dromla::testing::FailureName());

}  // namespace
