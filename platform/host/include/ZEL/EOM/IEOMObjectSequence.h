// The host's sequence of engineering-object handles.
#pragma once

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

// Each element holds its own reference; elements may be null and may repeat.
using IEOMObjectSequence = ZEL::ZELSequence<ZEL::ZELSmartPointer<IEOMObjectInterface>>;

}  // namespace EOM
}  // namespace ZEL
