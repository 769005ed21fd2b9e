// The host's sequence of entity handles.
#pragma once

#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Copies share the block; every element holds one reference to its entity.
using IEntities = ZEL::ZELSequence<ZEL::ZELSmartPointer<IEntityInterface>>;

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
