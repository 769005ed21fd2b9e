#include "fakehost/FakeObjectCounters.h"

namespace dromla {
namespace testing {

std::atomic<int> FakeObjectCounters::s_live{0};
std::atomic<int> FakeObjectCounters::s_references{0};
std::atomic<int> FakeObjectCounters::s_overReleases{0};

}  // namespace testing
}  // namespace dromla
