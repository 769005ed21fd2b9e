// The library's service locator: host services by dotted key, cached once found.
#pragma once

#include <map>
#include <string>

#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Every getter hands back a new reference (the caller's handle releases it) and answers null
// when the host has no such service or no service provider is installed yet. A framework
// exception raised by the host during a lookup is swallowed (null); any other exception passes.
// `getTrashbin` and `getViewport` throw `ZEL::ZELSystemException_24` when the service exists
// but does not implement the interface they need. Nothing here is guarded by a lock: the
// plug-in calls it from one thread at a time.
class DROMLA_API ServiceHelper {
public:
    // Copies the cache (one more reference per cached handle) and shares the provider handle.
    ServiceHelper(const ServiceHelper& other);
    // Takes over the cache and the provider handle; the source is left empty.
    ServiceHelper(ServiceHelper&& other) noexcept;
    // Releases its own handles, then copies the other's cache and shares its provider handle.
    ServiceHelper& operator=(const ServiceHelper& other);
    // Releases its own cache, takes the source's (the source keeps the emptied one), and
    // shares the source's provider handle.
    ServiceHelper& operator=(ServiceHelper&& other) noexcept;
    // Releases the provider handle, then every cached handle.
    ~ServiceHelper();

    // Installs the host's service provider (old handles released, new ones referenced) for
    // this class and for the provider helper; a null access changes nothing. The access object
    // itself is borrowed and never released.
    static void setZELServiceAccess(ZEL::Framework::ZELIServiceAccess* access);
    // Releases every cached service; the provider handle stays.
    static void releaseServices();

    // Keyed getters: a new reference to the cached service of the getter's key, asking the
    // host on a miss; null (not cached) when the host has none.
    static ZEL::ZELIService getAppExecutive();
    static ZEL::ZELIService getFrameworkAccess();
    static ZEL::ZELIService getAppFWUnitsService();
    static ZEL::ZELIService getBaseCommonService();
    static ZEL::ZELIService getConfigurationManager();
    static ZEL::ZELIService getDisplayDataManager();
    static ZEL::ZELIService getEOMDependencyMgr();
    static ZEL::ZELIService getEOMObjectFactory();
    static ZEL::ZELIService getEOMUtility();
    static ZEL::ZELIService getFEMEntities();
    static ZEL::ZELIService getGuiExeutive();
    static ZEL::ZELIService getMDPManager();
    static ZEL::ZELIService getModelManagement();
    static ZEL::ZELIService getObjectPropertiesManager();
    static ZEL::ZELIService getPFW();
    static ZEL::ZELIService getPluginMgrService();
    static ZEL::ZELIService getScriptNameMgr();
    static ZEL::ZELIService getSelectionManager();
    static ZEL::ZELIService getShellEntities();
    static ZEL::ZELIService getSolverService();
    static ZEL::ZELIService getUtilUnitsService();
    // A new reference to the trash bin of the (cached) trash bin service; the bin itself is not
    // cached. Null when either is missing; throws when the service is no trash bin factory.
    static ZEL::ZELIService getTrashbin();

    // A new reference to the model of the current persistence session; null when there is none.
    // Never cached.
    static ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface> getCurrentModel();
    // A new reference to the host service cache's entity-reference factory (may be null).
    static ZEL::ZELIService getIEntRefFactory();
    // A new reference to the host service cache's transaction-broker factory (may be null).
    static ZEL::ZELIService getTransactionBroker();
    // A new reference to the installed service provider; null before `setZELServiceAccess`.
    static ZEL::ZELIService getServiceProvider();
    // A new reference to the shell's active viewport, looked up anew on every call; null when any
    // step has none; throws when the shell service does not hand out managers.
    static ZEL::ZELIService getViewport();

    // The one object the static getters use; built empty at load, destroyed at unload.
    static ServiceHelper m_instance;

private:
    ServiceHelper();

    // The cached handle of `key` (one more reference), or the host's answer, cached when found.
    ZEL::ZELIService getService(std::string key);
    // Releases every cached handle; the provider handle stays.
    void release();

    std::map<std::string, ZEL::ZELIService> m_services;
    ZEL::ZELIService m_serviceProvider;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
