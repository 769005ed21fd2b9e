// An entity of the host's application framework: reference, attributes, names and tree links.
#pragma once

#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IURCommandInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntityInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntity)

    // The service's own name stays reachable beside the entity's name.
    using ZEL::ZELIServiceInterface::getName;

    // Sets the named attribute to a copy of `value`; `undo` receives the command that undoes it
    // (possibly null).
    virtual void setAttribute(ZEL::ZELResult_24_8& result, std::string name,
                              const ZEL::ZELAny_24_8& value,
                              ZEL::ZELSmartPointer<IURCommandInterface>& undo) = 0;
    // Writes the entity's own reference (its container with a reference of its own).
    virtual void getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) = 0;
    // The entity's type name.
    virtual icu::UnicodeString getTypeName() = 0;
    // Writes the entity's name. (An out-parameter: the base interface's getName() is the
    // object's 8-bit name.)
    virtual void getName(icu::UnicodeString& name) = 0;
    // Makes `child` a child of this entity under `name`.
    virtual void addChild(ZEL::ZELResult_24_8& result,
                          const ZEL::ZELSmartPointer<IEntityInterface>& child,
                          const icu::UnicodeString& name) = 0;
    // Makes `parent` the parent of this entity; a null parent detaches it.
    virtual void setParent(ZEL::ZELResult_24_8& result,
                           const ZEL::ZELSmartPointer<IEntityInterface>& parent) = 0;

protected:
    ~IEntityInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
