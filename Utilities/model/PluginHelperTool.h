// Model-wide tools of the plug-in: application modes, the parts of an assembly, engineering
// objects of persistent objects, default names of the plug-in's types.
#pragma once

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations on the caller's thread; none locks. Handles taken on the way are released
// before each returns.
class DROMLA_API PluginHelperTool {
public:
    // No state: making or copying one touches nothing.
    PluginHelperTool() = default;
    PluginHelperTool(const PluginHelperTool&) = default;
    // Nothing to assign: the object is returned unchanged.
    PluginHelperTool& operator=(const PluginHelperTool& other);
    PluginHelperTool& operator=(PluginHelperTool&& other) noexcept;

    // Whether "DRESSUP_MODE" is among the host's active modes (letter case counts); true when
    // the host service cache holds no framework access.
    static bool isDressUpMode();
    // Whether "READ_ONLY_MODEL" is among the host's active modes (letter case counts); true when
    // the host service cache holds no framework access.
    static bool isReadonlyMode();
    // The parts under an assembly representation, depth first in the host's child order
    // (duplicates kept, a representation without owner gives a null element), or the one part
    // of a part representation; empty for a null entity, one that is no engineering object, or
    // any other type. Throws `ZEL::ZELSystemException_24` when an owner is no engineering part
    // or no entity; what was collected is then lost.
    static orvo::kelda::appfw::IEntities getAllParts(
        const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& entity);
    // A new reference to the engineering object the host's object factory makes of `object`;
    // null without a factory, when the factory finds none, or when it throws (whatever it
    // throws). Throws `ZEL::ZELSystemException_24` when the engineering-object core service is
    // no object factory.
    static ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> pfwObject2EOMObject(
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>&
            object);
    // Registers the default names of the plug-in's study and scenario types with the host
    // service cache's persistence framework, four in a fixed order; nothing without one.
    static void registerDefaultNames();
    // Asks the host for the model's file path and nothing more; the flag is not read. Throws
    // `ZEL::ZELSystemException_24` when the framework access service refuses its interface.
    static void flushModel(bool save);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
