// The disposer a host object may hand back when its last reference is released.
#pragma once

namespace ZEL {

// Handed back by `ZELIServiceInterface::release`; the releasing caller disposes it once and then
// forgets it.
class ZELIServiceDisposer {
public:
    virtual void dispose() = 0;

protected:
    ~ZELIServiceDisposer() = default;
};

}  // namespace ZEL
