// Test access to the entity comparators' shared adapter-manager handle, which the library keeps
// private and never empties while it is loaded: tests look at it and give its reference back.
#pragma once

#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IInterfaceAdapterManagerInterface.h"

namespace dromla {
namespace testing {

// The handle itself.
ZEL::ZELSmartPointer<orvo::kelda::appfw::IInterfaceAdapterManagerInterface>&
entityCompareAdapterManager();
// Empties the handle (releasing what it holds), as a fresh load of the library has it.
void resetEntityCompareAdapterManager();

}  // namespace testing
}  // namespace dromla
