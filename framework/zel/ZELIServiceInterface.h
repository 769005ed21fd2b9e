// The base of every host interface: reference counting, interface casts, name and object id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/zel/ZELIServiceDisposer.h"
#include "framework/zel/ZELInterfaceIds.h"

namespace ZEL {

// Every host interface derives from this class; its five operations come first, in this order,
// and the interface's own operations follow them.
class ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(InterfaceIds::ZEL_ZELIService)

    // Adds one reference to the object.
    virtual void addRef() = 0;
    // Drops one reference; *disposer (null on entry) may receive a disposer to dispose once.
    virtual void release(ZELIServiceDisposer** disposer) = 0;
    // Answers 0 and the object seen as the interface `id` in *out, without adding a reference;
    // any other code is a refusal (1: the object does not implement that interface).
    virtual std::int32_t castTo(const ZELUuid128* id, void** out) = 0;
    // The object's name.
    virtual std::string getName() = 0;
    // The object's id.
    virtual std::uint64_t getObjectId() = 0;

protected:
    // Objects are never deleted through an interface: their own reference counting ends them.
    ~ZELIServiceInterface() = default;
};

}  // namespace ZEL
