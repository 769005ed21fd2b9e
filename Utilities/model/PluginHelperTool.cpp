#include "Utilities/model/PluginHelperTool.h"

#include <string>

#include <unicode/unistr.h>

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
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

// Without framework access the mode counts as active.
bool isModeActive(const std::string& mode) {
    const ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface> access =
        appfw::Corvelle::frameworkAccess_;
    if (!access) return true;
    ZEL::ZELSequence<std::string> modes;
    access->getModes(modes);
    for (const std::string& active : modes) {
        if (active == mode) return true;
    }
    return false;
}

}  // namespace

bool PluginHelperTool::isDressUpMode() { return isModeActive("DRESSUP_MODE"); }

bool PluginHelperTool::isReadonlyMode() { return isModeActive("READ_ONLY_MODEL"); }

ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> PluginHelperTool::pfwObject2EOMObject(
    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>& object) {
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface> factory;
    factory = ServiceHelper::getEOMObjectFactory();
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> wrapped;
    if (!factory) return wrapped;
    try {
        factory->wrap(wrapped, object);
    } catch (...) {
        // An object the factory cannot wrap has no engineering object for the caller.
        wrapped.reset();
    }
    return wrapped;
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
