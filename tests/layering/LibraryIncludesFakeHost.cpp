// A library source that includes the fake host: the library's include folders must not find it.
#include "Utilities/model/GUIDCompare.h"
#include "framework/zel/GUIDDATA.h"
#include "orvo/kelda/appfw/Corvelle.h"

// Last, so that the includes above are shown to be found first.
#include "fakehost/FakeHostObject.h"
