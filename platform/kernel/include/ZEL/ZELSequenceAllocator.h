// Block headers of the framework's copy-on-write sequences.
#pragma once

#include "ZEL/ZELKernelExport.h"

namespace ZEL {
namespace Sequence {

// An uninitialised header for three pointers and a 32-bit count, suitably aligned.
ZEL_KERNEL_API void* allocSeqData_24_8();
// Frees a header from `allocSeqData_24_8`; null is ignored.
ZEL_KERNEL_API void freeSeqData_24_8(void* header);

}  // namespace Sequence
}  // namespace ZEL
