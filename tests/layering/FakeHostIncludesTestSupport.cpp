// A fake host source that includes a test fixture: the fake host is below the test support, so
// the example and the benchmarks that link it get no fixture and no private accessor.
#include "fakehost/FakeHostObject.h"

// Last, so that the include above is shown to be found first.
#include "tests/support/HostFixture.h"
