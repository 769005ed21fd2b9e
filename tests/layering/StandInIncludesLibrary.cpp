// A stand-in host source that includes the library: the host sees the framework, not the library.
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"

// Last, so that the includes above are shown to be found first.
#include "Utilities/runtime/DataBunch.h"
