// Process-wide tallies of the fake host objects, so a test can prove nothing leaked.
#pragma once

#include <atomic>

namespace dromla {
namespace testing {

// Counts fake objects alive, references they hold, and releases of objects that held none.
class FakeObjectCounters {
public:
    static int liveObjects() noexcept { return s_live.load(); }
    static int outstandingReferences() noexcept { return s_references.load(); }
    static int overReleases() noexcept { return s_overReleases.load(); }
    // Forgets over-releases seen so far (live objects and references are facts, not counts).
    static void resetOverReleases() noexcept { s_overReleases.store(0); }

    static void objectMade() noexcept { ++s_live; }
    static void objectGone() noexcept { --s_live; }
    static void referenceAdded() noexcept { ++s_references; }
    static void referenceDropped() noexcept { --s_references; }
    static void overReleased() noexcept { ++s_overReleases; }

private:
    static std::atomic<int> s_live;
    static std::atomic<int> s_references;
    static std::atomic<int> s_overReleases;
};

}  // namespace testing
}  // namespace dromla
