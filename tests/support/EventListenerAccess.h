// Test support's way to the dispatcher's default listener, to reset it between tests.
#pragma once

#include "Utilities/events/EventListener.h"

namespace dromla {
namespace testing {

// The default listener keeps its listener and subscription bookkeeping for the process; a test
// host is new for every test, so each test ends by resetting it.
class EventListenerAccess {
public:
    // Releases the default listener's listener reference and forgets its subscriptions and
    // listen table. Asks the host for the listener and the table ids on the way, as every use of
    // the default listener does, so call it while the test host is still installed.
    static void resetDefaultListener();
    // The default listener itself (the same lookups as above).
    static orvo::kelda::plugin::dromla::EventListener& defaultListener();
};

}  // namespace testing
}  // namespace dromla
