// A fake host source that includes a test program's header: the fake host is below the tests.
#include "tests/model/RowName.h"
#include "tests/support/FakeHostObject.h"
