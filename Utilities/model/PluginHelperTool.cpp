/*
 * Answers model-wide questions and registers default names through host services. Parts are found
 * by type name: getAllParts either takes the owner of a part representation or hands an assembly
 * to collectAssemblyParts, which calls getAllParts again for nested assemblies. The mode queries
 * and the name registration read pointers from the host cache, while the object factory and the
 * path query go through ServiceHelper. Absent services lead to a default answer or an early
 * return, not an exception.
 */
#include "Utilities/model/PluginHelperTool.h"

#include <string>
#include <utility>

#include <unicode/unistr.h>

#include "Utilities/model/EntityTypeID.h"
#include "Utilities/runtime/LocalStr.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMAssemblyRepInterface.h"
#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "ZEL/EOM/IEOMPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

const char16_t* const kAssemblyRep = u"Assembly::AssemblyRep";
// A representation type has to be listed here to yield its owner as a part; other types, apart
// from assemblies, are passed over without an error.
const char16_t* const kPartReps[] = {u"CompPart::FEPartRep", u"Part::ConcentratedPartRep",
                                     u"CompPart::ComputationalPartRep"};

bool isPartRep(const icu::UnicodeString& typeName) {
    for (const char16_t* partRep : kPartReps) {
        if (typeName == icu::UnicodeString(partRep)) return true;
    }
    return false;
}

// Appends the part that owns the representation (null when it has no owner); throws when the
// owner is no engineering part or no entity.
void appendOwnerPart(ZEL::EOM::IEOMObjectInterface& representation, appfw::IEntities& parts) {
    ZEL::ZELIService owner;
    representation.getOwner(owner);
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMPartInterface> part;
    // The true makes the cast throw when the interface is refused, while a null pointer passes
    // through as null. A missing owner therefore ends as a null element, and an owner of the wrong
    // kind as an exception.
    part.castFrom(owner.ptr, true);
    ZEL::ZELSmartPointer<appfw::IEntityInterface> entity;
    entity.castFrom(part.ptr, true);
    parts.push_back(std::move(entity));
}

// The parts under an assembly representation, appended depth first.
void collectAssemblyParts(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& assembly,
                          appfw::IEntities& parts) {
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMAssemblyRepInterface> rep;
    // With false a refused cast leaves the handle null, so nothing is added instead of an
    // exception being thrown.
    rep.castFrom(assembly.ptr, false);
    if (!rep) return;
    ZEL::EOM::EOMAssemblyChildSequence children;
    rep->getChildren(children);
    for (const ZEL::EOM::EOMAssemblyChild& entry : children) {
        ZEL::EOM::IEOMObjectInterface* child = entry.second.ptr;
        if (child == nullptr) continue;
        const icu::UnicodeString typeName = child->getTypeName();
        if (isPartRep(typeName)) {
            appendOwnerPart(*child, parts);
        } else if (typeName == icu::UnicodeString(kAssemblyRep)) {
            ZEL::ZELSmartPointer<appfw::IEntityInterface> subAssembly;
            subAssembly.castFrom(child, false);
            // Goes back through the public entry, which calls this function for the sub-assembly
            // and returns a list of its own. If the children are part p1, an assembly holding p2
            // and p3, and part p4, the owners come out in the order p1, p2, p3, p4.
            for (const auto& part : PluginHelperTool::getAllParts(subAssembly))
                parts.push_back(part);
        }
    }
}

// Without framework access the mode counts as active.
bool isModeActive(const std::string& mode) {
    const ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface> access =
        appfw::Corvelle::frameworkAccess_;
    if (!access) return true;
    ZEL::ZELSequence<std::string> modes;
    // Fetched anew on each call, so a change of mode is seen by the next query.
    access->getModes(modes);
    for (const std::string& active : modes) {
        if (active == mode) return true;
    }
    return false;
}

}  // namespace

PluginHelperTool& PluginHelperTool::operator=(const PluginHelperTool&) { return *this; }

PluginHelperTool& PluginHelperTool::operator=(PluginHelperTool&&) noexcept { return *this; }

bool PluginHelperTool::isDressUpMode() { return isModeActive("DRESSUP_MODE"); }

bool PluginHelperTool::isReadonlyMode() { return isModeActive("READ_ONLY_MODEL"); }

appfw::IEntities PluginHelperTool::getAllParts(
    const ZEL::ZELSmartPointer<appfw::IEntityInterface>& entity) {
    appfw::IEntities parts;
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> object;
    object.castFrom(entity.ptr, false);
    if (!object) return parts;
    const icu::UnicodeString typeName = object->getTypeName();
    if (typeName == icu::UnicodeString(kAssemblyRep)) {
        collectAssemblyParts(entity, parts);
    } else if (isPartRep(typeName)) {
        appendOwnerPart(*object.get(), parts);
    }
    return parts;
}

ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> PluginHelperTool::pfwObject2EOMObject(
    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& object) {
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface> factory;
    factory = ServiceHelper::getEOMObjectFactory();
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> wrapped;
    if (!factory) return wrapped;
    // Only the wrap call is guarded: an exception raised while getting the factory above still
    // reaches the caller.
    try {
        factory->wrap(wrapped, object);
    } catch (...) {
        // An object the factory cannot wrap has no engineering object for the caller.
        wrapped.reset();
    }
    return wrapped;
}

void PluginHelperTool::registerDefaultNames() {
    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPFWInterface> pfw =
        appfw::Corvelle::PFW_;
    if (!pfw) return;

    // The registry writes type names with "." where the host's class names have "::".
    auto registryName = [](const char16_t* hostTypeName) {
        icu::UnicodeString name(hostTypeName);
        // Turns StudyManager::VelmoraStudy into StudyManager.VelmoraStudy, the spelling handed to
        // EntityTypeID below.
        name.findAndReplace(u"::", u".");
        return name;
    };
    const icu::UnicodeString study = registryName(u"StudyManager::VelmoraStudy");
    const icu::UnicodeString scenario = registryName(u"StudyManager::VelmoraScenario");
    // The step and event names go under the scenario's type number: they have no type of their
    // own.
    const struct {
        const char* key;
        // Refers to one of the two local strings above, which therefore have to outlive the table.
        const icu::UnicodeString& typeName;
        bool flag;
    } kNames[] = {
        {"VelmoraStudy_DefaultName", study, true},
        {"VelmoraScenario_DefaultName", scenario, false},
        {"Scenario_Step_DefaultName", scenario, true},
        {"Scenario_Event_DefaultName", scenario, false},
    };
    // The result of each registration is not read, so one refused name does not keep the later
    // ones from being tried.
    for (const auto& entry : kNames) {
        ZEL::ZELResult_24_8 registered;
        // The EntityTypeID and LocalStr temporaries live until the end of this statement, so what
        // they return stays usable during the call.
        pfw->registerDefaultName(registered, EntityTypeID(entry.typeName).typeID(),
                                 LocalStr(entry.key, "").getUStr(), 1, entry.flag);
    }
}

void PluginHelperTool::flushModel(bool /*save*/) {
    ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface> access;
    access = ServiceHelper::getFrameworkAccess();
    if (!access) return;
    // Only asks: nothing is flushed or saved and the answer is not used (ModelHelper::flush
    // is what flushes and saves the model).
    icu::UnicodeString path;
    ZEL::ZELResult_24_8 queried;
    access->getModelFilePath(queried, path);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
