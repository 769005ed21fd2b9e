// What the kernel stand-in saw, for tests: creators, sequence headers, type codes, results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ZEL/ZELException_24.h"
#include "ZEL/ZELKernelExport.h"

namespace ZEL {
namespace StandIn {

// Every creator registration now in force, oldest first (one row per registration).
ZEL_KERNEL_API std::vector<std::pair<std::string, ZELException_24::Creator>> registeredCreators();
// Sequence block headers allocated and not yet freed.
ZEL_KERNEL_API std::size_t liveSequenceHeaders();
// Result data blocks made and not yet freed.
ZEL_KERNEL_API std::size_t liveResultData();
// Framework exception objects constructed and not yet destroyed.
ZEL_KERNEL_API std::size_t liveExceptions();
// How often `getCachedTypeCodeInit_24_8` was asked for that id.
ZEL_KERNEL_API std::size_t typeCodeInitLookups(std::uint64_t first, std::uint64_t second);
// How often `getCachedTypeCode_24_8` was asked for that name.
ZEL_KERNEL_API std::size_t typeCodeNameLookups(const std::string& typeName);
// References held to that code outside the kernel's own table (0 for an unknown id).
ZEL_KERNEL_API std::size_t typeCodeReferences(std::uint64_t first, std::uint64_t second);
// The contexts the error policy was consulted with, oldest first.
ZEL_KERNEL_API std::vector<std::string> errorPolicyContexts();
// Forgets the lookup counts and contexts seen so far (not the objects alive).
ZEL_KERNEL_API void resetObservations();

}  // namespace StandIn
}  // namespace ZEL
