/*
 * Flushes pending model work, purges the trash bin and optionally saves the model, with events
 * sent to the modeling receiver on either side of the save. Control runs through flush, which
 * obtains framework access, the path if needed and model management before it changes anything,
 * and returns early if one is missing. publishPersistenceEvent fetches its own framework access,
 * so it can also be called alone. Two function-local statics are the state that calls share.
 */
#include "Utilities/model/ModelHelper.h"

#include "Utilities/model/ModelPersistenceRecord.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "framework/appframe/pluginsupport/helpers/ServiceProviderHelper.h"
#include "framework/zel/ZELEvent.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IModelFlushTarget.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"
#include "orvo/kelda/plugin/baseplugin/ZELIModelManagementInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

constexpr std::int32_t kBeforeSave = 21;
constexpr std::int32_t kAfterSave = 3;
// Serves both as the starting value of the path and as the answer that means no file, so a host
// that leaves the string untouched also counts as having none.
const char16_t* const kNoFile = u"none";
const char* const kPersistenceDomain = "orvo.kelda.appfw.ModelPersistence";
const char* const kModelingReceiver = "ORVO.ModelingPlugin";

using FrameworkAccess = ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface>;
using ModelManagement = ZEL::ZELSmartPointer<baseplugin::ZELIModelManagementInterface>;
using EventManager = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;

FrameworkAccess frameworkAccess() {
    FrameworkAccess access;
    access = ServiceHelper::getFrameworkAccess();
    return access;
}

// Asked of the service provider, past the service cache. A cast that throws leaves the static
// unset, so the next call asks again; a null found is kept.
const ModelManagement& modelManagement() {
    static const ModelManagement management = [] {
        ModelManagement found;
        found = appfw::ServiceProviderHelper::getService(
            "orvo.kelda.plugin.baseplugin.ModelManagement", "");
        return found;
    }();
    return management;
}

const EventManager& persistenceEventManager() {
    // Copied from the host cache at the first call only; a null found then is kept, and later
    // changes of the cached pointer go unnoticed.
    static const EventManager events = appfw::Corvelle::eventManager_;
    return events;
}

}  // namespace

ModelHelper& ModelHelper::operator=(const ModelHelper&) { return *this; }

ModelHelper& ModelHelper::operator=(ModelHelper&&) noexcept { return *this; }

void ModelHelper::flush(bool save, bool notify) {
    const FrameworkAccess access = frameworkAccess();
    if (!access) return;

    icu::UnicodeString path(kNoFile);
    // Without notify the path is not asked for, so a model without a file still reaches the flush
    // and the save.
    if (notify) {
        ZEL::ZELResult_24_8 queried;
        access->getModelFilePath(queried, path);
        if (!queried.isOk() || path == icu::UnicodeString(kNoFile)) return;
    }

    const ModelManagement& management = modelManagement();
    if (!management) return;

    const ZEL::ZELSmartPointer<appfw::IModelFlushTarget> target = access->getFlushTarget();
    if (target) target->flushPending();

    ZEL::ZELSmartPointer<appfw::ZELITrashBinInterface> trashBin;
    trashBin = ServiceHelper::getTrashbin();
    if (trashBin) {
        ZEL::ZELResult_24_8 purged;
        trashBin->purge(purged);
    }

    if (!save) return;
    if (notify) publishPersistenceEvent(kBeforeSave, path, false);
    ZEL::ZELResult_24_8 saved;
    management->saveModel(saved);
    // A failed save sends no closing event: event 21 with flag false then stands without event 3
    // with flag true. The results of both sends are dropped, so a failed notification does not
    // stop the save.
    if (saved.isOk() && notify) publishPersistenceEvent(kAfterSave, path, true);
}

ZEL::ZELResult_24_8 ModelHelper::publishPersistenceEvent(std::int32_t eventId,
                                                         icu::UnicodeString path, bool flag) {
    const ZEL::ZELResult_24_8 failed(ZEL::ZELResult_24_8::kGenericFailure);
    const FrameworkAccess access = frameworkAccess();
    if (!access) return failed;
    const EventManager& events = persistenceEventManager();
    if (!events) return failed;

    std::int64_t domainId = 0;  // an unknown domain leaves 0
    ZEL::ZELResult_24_8 lookup;
    events->getDomainID(lookup, kPersistenceDomain, &domainId);

    ZEL::Framework::ZELEvent event;
    event.domainId = domainId;
    event.eventId = eventId;
    // Path and flag travel only in the event's data, so the record has to be written before the
    // event is sent.
    writeModelPersistenceRecord(event.data, ModelPersistenceRecord{path, flag});
    ZEL::ZELResult_24_8 sent;
    access->sendEvent(sent, kModelingReceiver, event, false);
    return sent;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
