// The casts of a host object that implements a pack of host interfaces.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIServiceInterface.h"

namespace dromla {
namespace testing {

// How an object deriving from First and each of Rest answers castTo: "ZEL.ZELIService" is the
// first interface's base (unambiguous however many interfaces the object has), each interface of
// the pack is the object as that interface, any other id is refused. No reference is added: the
// object's castTo decides about that.
template <class First, class... Rest>
class InterfacePack {
public:
    // True when id names "ZEL.ZELIService" or one of the pack's interfaces, with *out the object
    // as it; otherwise false and *out null.
    template <class Object>
    static bool cast(Object* object, const ZEL::ZELUuid128& id, void** out) {
        *out = nullptr;
        if (is<ZEL::ZELIServiceInterface>(id)) {
            *out = asService(object);
            return true;
        }
        return (castToOne<First>(object, id, out) || ... || castToOne<Rest>(object, id, out));
    }

    // The object as its first interface's base, as the host hands it out.
    template <class Object>
    static ZEL::ZELIServiceInterface* asService(Object* object) noexcept {
        return static_cast<ZEL::ZELIServiceInterface*>(static_cast<First*>(object));
    }

    // True when id is I's interface id.
    template <class I>
    static bool is(const ZEL::ZELUuid128& id) noexcept {
        const ZELInterfaceTypeId* record = I::interfaceTypeId();
        return record->idFirst == id.first && record->idSecond == id.second;
    }

private:
    template <class I, class Object>
    static bool castToOne(Object* object, const ZEL::ZELUuid128& id, void** out) {
        if (!is<I>(id)) return false;
        *out = static_cast<I*>(object);
        return true;
    }
};

}  // namespace testing
}  // namespace dromla
