// The error raised when a thread locks the event dispatcher's registry lock that it already holds.
#pragma once

#include <exception>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Exported so that the plug-in can catch it: it leaves the dispatcher through the plug-in's own
// calls (for example a host callback that re-enters the dispatcher during a subscription).
class DROMLA_API ImproperLockException : public std::exception {
public:
    // Holds no resources; copying and destruction never throw.
    ImproperLockException() noexcept = default;
    ~ImproperLockException() override;
    // A fixed text naming the fault; the pointer stays valid for the life of the process.
    const char* what() const noexcept override;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
