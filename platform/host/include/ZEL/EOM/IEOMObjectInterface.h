// An object of the host's engineering-object model: identity, name, persistent objects and the
// regeneration mark.
#pragma once

#include <unicode/unistr.h>

#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

class IEOMObjectInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMObject)

    // The service's own name stays reachable beside the object's display name.
    using ZEL::ZELIServiceInterface::getName;

    // Whether the object is no longer part of the model.
    virtual bool isDetached() = 0;
    // Writes the object's display name to `name`. (The base's getName() already answers the
    // service name, so the display name comes back through the argument.)
    virtual void getName(icu::UnicodeString& name) = 0;
    // Renames the object; false when the host refused the name.
    virtual bool setName(const icu::UnicodeString& name) = 0;
    // The object's type name, such as "Assembly::AssemblyRep".
    virtual icu::UnicodeString getTypeName() = 0;
    // Whether the object has a persistent object of its own.
    virtual bool hasPersistentObject() = 0;
    // A new reference to the object's persistent object, or null.
    virtual ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    getPersistentObject() = 0;
    // Whether the object has a dpo (the persistent object that carries its dependencies).
    virtual bool hasDpo() = 0;
    // A new reference to the object's dpo, or null.
    virtual ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    getDpo() = 0;
    // The object's 128-bit id.
    virtual ZEL::PersistenceFW::CAEData::GUIDDATA getGUID() = 0;
    // The host's identity test: whether `other` (possibly null) is this same object.
    virtual bool equals(const ZEL::ZELSmartPointer<IEOMObjectInterface>& other) = 0;
    // Marks the object for the next regeneration.
    virtual void markForRegeneration() = 0;
    // Whether the object is left out of regeneration.
    virtual bool isRegenerationSuppressed() = 0;
    // Leaves in `owner` a new reference to the object that owns this one (a part owns its
    // representations), or null; the caller casts it.
    virtual void getOwner(ZEL::ZELIService& owner) = 0;

protected:
    ~IEOMObjectInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
