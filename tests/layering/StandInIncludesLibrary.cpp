// A stand-in host source that includes the library: the host sees the framework, not the library.
#include "Utilities/runtime/DataBunch.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"
