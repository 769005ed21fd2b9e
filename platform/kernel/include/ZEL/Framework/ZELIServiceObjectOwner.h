// The owner the framework may attach to a service object it manages.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIServiceDisposer.h"

namespace ZEL {
namespace Framework {

// Told when an owned service object goes: it hands out the disposer for the releasing caller and
// takes back the object id it had registered.
class ZELIServiceObjectOwner {
public:
    // Lets go of the object; the answer (possibly null) is handed to whoever released it last.
    virtual ZELIServiceDisposer* detach() = 0;
    // Forgets the object id; false when the owner did not know it.
    virtual bool releaseObjectId(std::uint64_t objectId) = 0;

protected:
    ~ZELIServiceObjectOwner() = default;
};

}  // namespace Framework
}  // namespace ZEL
