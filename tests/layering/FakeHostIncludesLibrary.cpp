// A fake host source including what the fake host builds on: the library, the framework, the
// host's headers and the fake host itself.
#include "Utilities/model/GUIDCompare.h"
#include "fakehost/FakeHostObject.h"
#include "framework/zel/GUIDDATA.h"
#include "orvo/kelda/appfw/Corvelle.h"
