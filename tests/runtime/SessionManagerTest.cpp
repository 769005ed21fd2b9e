/*
 * Checks how a release walks the list of session observers: each observer writes its name into a
 * journal, which is compared with the expected order. Constructing an observer lists it, so the
 * tests call attach only to try repeats and null. The optional reaction runs inside the walk,
 * which lets a test create or destroy an observer, or throw, while the list is in use. A journal
 * is declared before its observers because they keep a reference to it.
 */
#include "Utilities/runtime/SessionManager.h"

#include <functional>
#include <memory>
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
    NamedObserver(std::vector<std::string>& journal, std::string name)
        : m_journal(journal), m_name(std::move(name)) {}

    void onSessionRelease() override {
        // The name is written before the reaction runs, so an observer that throws still shows up
        // in the journal.
        m_journal.push_back(m_name);
        if (reaction) reaction();
    }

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
    // The constructor has already listed it, so these are the second and third attempts; a single
    // journal entry shows that neither added a duplicate.
    SessionManager::instance()->attach(&observer);
    SessionManager::instance()->attach(&observer);
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"only"}));
}

TEST(SessionManagerTest, ACopyOfAnObserverIsNotListed) {
    std::vector<std::string> journal;
    NamedObserver original(journal, "original");
    // The copy has the same journal and name, so if copying listed it too, the journal would hold
    // "original" twice.
    NamedObserver copy(original);  // NOLINT(performance-unnecessary-copy-initialization)
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"original"}));
}

TEST(SessionManagerTest, NullIsListedOnceAndSkipped) {
    std::vector<std::string> journal;
    NamedObserver before(journal, "before");
    // Null goes between two real observers, so reaching "after" shows that the walk passes over
    // the entry instead of ending at it.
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
        // The guard makes one late observer however often maker is told. It joins the list behind
        // bystander while the walk is still at maker.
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
    // The victim sits right behind first, so it vanishes just before its turn; the walk must step
    // over it and still reach last.
    first.reaction = [&] { victim.reset(); };
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));

    journal.clear();
    first.reaction = nullptr;
    releaseSession();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
}

TEST(SessionManagerTest, AThrowingObserverEndsTheWalk) {
    std::vector<std::string> journal;
    NamedObserver thrower(journal, "thrower");
    NamedObserver later(journal, "later");
    // The exception leaves release itself, so later is not told in this walk.
    thrower.reaction = [] { throw std::runtime_error("session trouble"); };
    EXPECT_THROW(releaseSession(), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"thrower"}));
}

}  // namespace
