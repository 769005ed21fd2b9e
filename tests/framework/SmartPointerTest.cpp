#include "framework/zel/ZELSmartPointer.h"

#include <gtest/gtest.h>

#include "framework/zel/CmdParameters.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELEvent.h"
#include "framework/zel/TypeRegistryException.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/HostFixture.h"

TEST(Smoke, Builds) { SUCCEED(); }
