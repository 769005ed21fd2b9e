/*
 * Checks how SessionManager tells its observers that the session is being released, above all when
 * the list changes during the walk. Creating an observer lists it and destroying it takes it off,
 * so the tests control the list through object lifetimes. Each observer writes its name into a
 * journal when told, and the journal is compared with the expected order. Reactions run inside a
 * notification and create or destroy observers, or throw, while the walk is still under way.
 */
#include "Utilities/runtime/SessionManager.h"

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/ISessionObserver.h"

// The session list is process-wide. Every observer here is destroyed before its test ends,
// which takes it off the list again, so the tests do not see each other's observers.

namespace {

using orvo::kelda::plugin::dromla::ISessionObserver;
using orvo::kelda::plugin::dromla::SessionManager;

// Notes its name in the journal when it is told, then runs its reaction, if any.
class NamedObserver : public ISessionObserver {
public:
    // Keeps a reference to the journal, so the journal must outlive the observer; the tests
    // declare it first for that reason.
    NamedObserver(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}

    // The name is written before the reaction runs, so an observer whose reaction throws still
    // shows up as told.
    void onSessionRelease() override {
        m_journal.push_back(m_name);
        if (reaction) reaction();
    }

    // Runs in the middle of the manager's walk, so whatever it does to other observers changes the
    // list being walked. An empty function means no reaction.
    std::function<void()> reaction;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

void releaseSession() { SessionManager::instance()->release(); }

TEST(SessionManagerTest, InstanceIsOneList) {
    EXPECT_NE(SessionManager::instance(), nullptr);
    EXPECT_EQ(SessionManager::instance(), SessionManager::instance());
}

TEST(SessionManagerTest, ReleaseWithoutObserversDoesNothing) { EXPECT_NO_THROW(releaseSession()); }

TEST(SessionManagerTest, ObserversAreToldInAttachOrderAtEveryRelease) {
    std::vector<std::string> journal;
    NamedObserver first(journal, "first");
    NamedObserver second(journal, "second");
    NamedObserver third(journal, "third");
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
    releaseSession();
    EXPECT_EQ(journal.size(), 6u) << "the list stays: a second release tells everybody again";
}

TEST(SessionManagerTest, AnObserverIsListedOnceHoweverOftenItIsAttached) {
    std::vector<std::string> journal;
    NamedObserver observer(journal, "only");
    // Construction has already listed the observer, so these are its second and third attachments.
    // They must not add entries, or one release would notify it several times.
    SessionManager::instance()->attach(&observer);
    SessionManager::instance()->attach(&observer);
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"only"}));
}

TEST(SessionManagerTest, ACopyOfAnObserverIsNotListed) {
    std::vector<std::string> journal;
    NamedObserver original(journal, "original");
    // The copy carries the same name and journal, so if it were listed, "original" would appear
    // twice. Code that copies an observer and wants the copy told has to attach it explicitly.
    NamedObserver copy(original);  // NOLINT(performance-unnecessary-copy-initialization)
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"original"}));
}

TEST(SessionManagerTest, NullIsListedOnceAndSkipped) {
    std::vector<std::string> journal;
    NamedObserver before(journal, "before");
    // The null goes between two real observers, so "after" in the journal proves that the walk
    // steps over it and carries on.
    SessionManager::instance()->attach(nullptr);
    SessionManager::instance()->attach(nullptr);
    NamedObserver after(journal, "after");
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
}

TEST(SessionManagerTest, AnObserverMadeDuringTheWalkIsToldInTheSameWalk) {
    std::vector<std::string> journal;
    std::unique_ptr<NamedObserver> late;
    NamedObserver maker(journal, "maker");
    NamedObserver bystander(journal, "bystander");
    maker.reaction = [&] {
        // The new observer joins the end of the list while the first one is being told, so it
        // comes after the bystander. A walk that fixed its length at the start would miss it.
        if (!late) late = std::make_unique<NamedObserver>(journal, "late");
    };
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"maker", "bystander", "late"}));
}

TEST(SessionManagerTest, ADestroyedObserverIsNeverToldAgain) {
    std::vector<std::string> journal;
    NamedObserver kept(journal, "kept");
    auto gone = std::make_unique<NamedObserver>(journal, "gone");
    gone.reset();
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST(SessionManagerTest, AnObserverDestroyedDuringTheWalkIsSkippedAndTheOthersStillTold) {
    std::vector<std::string> journal;
    NamedObserver first(journal, "first");
    auto victim = std::make_unique<NamedObserver>(journal, "victim");
    NamedObserver last(journal, "last");
    // The victim is next in line when it is destroyed. The walk must neither call the dead object
    // nor lose its place and miss the last observer.
    first.reaction = [&] { victim.reset(); };
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));

    journal.clear();
    // The second walk changes nothing itself, so it shows that the list was left in order and not
    // merely that the first walk got through.
    first.reaction = nullptr;
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
}

// Observers destroyed by others' notifications, each destruction a pair (whose notification,
// whom it destroys), and who is told in that walk and in the next one. Every observer still
// alive must be told exactly once in each walk.
struct DestructionRow {
    // The observers are created, and so listed, in the order given. The destructions are also
    // applied in order, which matters when one notification destroys several.
    const char* name;
    std::vector<std::string> observers;
    std::vector<std::pair<std::string, std::string>> destructions;
    std::vector<std::string> firstWalk;
    std::vector<std::string> nextWalk;
};

// GoogleTest finds this by argument type and prints the row's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const DestructionRow& row, std::ostream* out) { *out << row.name; }

class SessionManagerDestructionTest : public ::testing::TestWithParam<DestructionRow> {};

TEST_P(SessionManagerDestructionTest, TheLiveObserversAreToldOnceAndStayListed) {
    const DestructionRow& row = GetParam();
    std::vector<std::string> journal;
    // The map owns the observers. A destroyed one leaves a null pointer under its name, so at()
    // still finds the entry in the next walk. The notification order comes from the creation loop,
    // not from the map.
    std::map<std::string, std::unique_ptr<NamedObserver>> observers;
    for (const std::string& name : row.observers)
        observers[name] = std::make_unique<NamedObserver>(journal, name);
    for (const auto& destruction : row.destructions) {
        // Destroying the victim once more, in the next walk, does nothing.
        std::function<void()>& reaction = observers.at(destruction.first)->reaction;
        // Wraps the earlier reaction so that one observer can destroy several. For {"d", "a"} and
        // {"d", "c"}, the second wrapper first runs the one that destroys a, then destroys c.
        reaction = [&observers, victim = destruction.second, before = reaction] {
            if (before) before();
            observers.at(victim).reset();
        };
    }

    releaseSession();
    EXPECT_EQ(journal, row.firstWalk);
    journal.clear();
    releaseSession();
    EXPECT_EQ(journal, row.nextWalk) << "the live ones stay listed, each once";
}

// Destroying an entry behind the walk is the delicate case. In OneBehind, c at index 2 destroys a
// at index 0; if the list closes the gap, d moves from index 3 to 2, and a walk going on to index
// 3 would miss it. In BehindAndAheadInOneNotification, c destroys e before its turn, so e is
// missing from the first walk, while a has already been told and is missing only from the next.
INSTANTIATE_TEST_SUITE_P(Destructions, SessionManagerDestructionTest,
                         ::testing::Values(DestructionRow{"OneBehind",
                                                          {"a", "b", "c", "d"},
                                                          {{"c", "a"}},
                                                          {"a", "b", "c", "d"},
                                                          {"b", "c", "d"}},
                                           DestructionRow{"TwoBehindInOneNotification",
                                                          {"a", "b", "c", "d", "e"},
                                                          {{"d", "a"}, {"d", "c"}},
                                                          {"a", "b", "c", "d", "e"},
                                                          {"b", "d", "e"}},
                                           DestructionRow{"BehindAndAheadInOneNotification",
                                                          {"a", "b", "c", "d", "e"},
                                                          {{"c", "e"}, {"c", "a"}},
                                                          {"a", "b", "c", "d"},
                                                          {"b", "c", "d"}},
                                           DestructionRow{"TwoBehindInTwoNotifications",
                                                          {"a", "b", "c", "d", "e", "f"},
                                                          {{"b", "a"}, {"e", "c"}},
                                                          {"a", "b", "c", "d", "e", "f"},
                                                          {"b", "d", "e", "f"}}),
                         [](const ::testing::TestParamInfo<DestructionRow>& info) {
                             // Becomes part of the test name, so row names must be unique and free
                             // of spaces and punctuation.
                             return info.param.name;
                         });

TEST(SessionManagerTest, AThrowingObserverEndsTheWalk) {
    std::vector<std::string> journal;
    NamedObserver thrower(journal, "thrower");
    NamedObserver later(journal, "later");
    thrower.reaction = [] { throw std::runtime_error("session trouble"); };
    // The exception leaves release() itself, so observers further down the list are not told in
    // that walk.
    EXPECT_THROW(releaseSession(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"thrower"}));
}

}  // namespace
