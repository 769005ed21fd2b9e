// A fake host source that includes a test program's header: the fake host is below the tests.
#include "fakehost/FakeHostObject.h"

// Last, so that the include above is shown to be found first.
#include "tests/model/OrderingInvariants.h"
