/*
 * Finds host services by key and keeps those found in a map, so that later requests need no host
 * lookup. The keyed getters all go through getService on the one static object, while the model,
 * the viewport and the two Corvelle factories are fetched without that map. Lookups run through
 * ServiceProviderHelper, so setZELServiceAccess must come first; the provider handle stored here
 * is only handed out by getServiceProvider. releaseServices empties the map, and the next request
 * for a key asks the host again.
 */
#include "Utilities/runtime/ServiceHelper.h"

#include <utility>

#include "ZEL/ZELException_24.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/appframe/pluginsupport/helpers/detail/ModelOfCurrentSession.h"
#include "framework/appframe/pluginsupport/helpers/detail/ServiceProviderHelper.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ZELITrashBinFactoryInterface.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"
#include "orvo/kelda/plugin/shell/IGetManagersInterface.h"
#include "orvo/kelda/plugin/shell/IViewportInterface.h"
#include "orvo/kelda/plugin/shell/IViewportManagerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

using appfw::ServiceProviderHelper;

ServiceHelper ServiceHelper::m_instance;

ServiceHelper::ServiceHelper() = default;

ServiceHelper::ServiceHelper(const ServiceHelper& other) = default;

ServiceHelper::ServiceHelper(ServiceHelper&& other) noexcept
    : m_services(std::move(other.m_services)),
      m_serviceProvider(std::move(other.m_serviceProvider)) {
    // The standard leaves a moved-from map in an unspecified state; clearing it makes the source
    // reliably empty.
    other.m_services.clear();
}

ServiceHelper& ServiceHelper::operator=(const ServiceHelper& other) = default;

ServiceHelper& ServiceHelper::operator=(ServiceHelper&& other) noexcept {
    // Without this test a self-assignment would clear the cache and lose every entry.
    if (this != &other) {
        m_services.clear();
        // Clearing before the swap means the source receives an empty map, so this object's old
        // handles are released here and not whenever the source ends.
        m_services.swap(other.m_services);
        m_serviceProvider = other.m_serviceProvider;
    }
    return *this;
}

ServiceHelper::~ServiceHelper() {
    // Unload order: the provider first, then the services it handed out.
    m_serviceProvider.reset();
    m_services.clear();
}

void ServiceHelper::setZELServiceAccess(ZEL::Framework::ZELIServiceAccess* access) {
    // A null access leaves the installed provider in place, so this call cannot be used to
    // uninstall it.
    if (access == nullptr) return;
    // The cache is not touched here: services found earlier keep answering for their keys until
    // releaseServices drops them.
    m_instance.m_serviceProvider = access->getServiceProvider();
    ServiceProviderHelper::setServiceAccess(access);
}

void ServiceHelper::releaseServices() { m_instance.release(); }

void ServiceHelper::release() { m_services.clear(); }

// The key is taken by value so that it can be moved into the map after the lookup has used it.
ZEL::ZELIService ServiceHelper::getService(std::string key) {
    auto found = m_services.find(key);
    // Returns a copy of the handle, so the caller's reference outlives a later releaseServices.
    if (found != m_services.end()) return found->second;

    ZEL::ZELIService service;
    try {
        // If this throws a framework exception, the service keeps its initial null value and is
        // treated below like one the host does not have.
        service = ServiceProviderHelper::getService(key, "");
    } catch (const ZEL::ZELException_24& error) {
        // A host that fails a lookup answers "no such service" to the caller; the text is of
        // no use to anyone here.
        static_cast<void>(error.getText());
    }
    // Only found services are stored. A null is left out so that a service the host offers later
    // is found on the next request rather than hidden by a remembered miss.
    if (!service.isNull()) m_services.emplace(std::move(key), service);
    return service;
}

ZEL::ZELIService ServiceHelper::getAppExecutive() {
    return m_instance.getService("orvo.kelda.appfw.AppExecutive");
}
// Uses the same key as getAppExecutive, so both share one cache entry. Callers differ only in the
// interface they cast the result to.
ZEL::ZELIService ServiceHelper::getFrameworkAccess() {
    return m_instance.getService("orvo.kelda.appfw.AppExecutive");
}
ZEL::ZELIService ServiceHelper::getAppFWUnitsService() {
    return m_instance.getService("orvo.kelda.appfw.Units");
}
ZEL::ZELIService ServiceHelper::getBaseCommonService() {
    return m_instance.getService("orvo.kelda.plugin.baseplugin.BaseCommonService");
}
ZEL::ZELIService ServiceHelper::getConfigurationManager() {
    return m_instance.getService("ZEL.Framework.ConfigurationManager");
}
ZEL::ZELIService ServiceHelper::getDisplayDataManager() {
    return m_instance.getService("orvo.kelda.ddm.Display3DDataManager");
}
// This getter and the next two ask for the same key and so return the same cached service; the
// caller chooses the interface it needs.
ZEL::ZELIService ServiceHelper::getEOMDependencyMgr() {
    return m_instance.getService("ZEL.EOM.EOMCore");
}
ZEL::ZELIService ServiceHelper::getEOMObjectFactory() {
    return m_instance.getService("ZEL.EOM.EOMCore");
}
ZEL::ZELIService ServiceHelper::getEOMUtility() { return m_instance.getService("ZEL.EOM.EOMCore"); }
ZEL::ZELIService ServiceHelper::getFEMEntities() {
    return m_instance.getService("orvo.kelda.plugin.fem.FEMEntities");
}
ZEL::ZELIService ServiceHelper::getGuiExeutive() {
    return m_instance.getService("orvo.kelda.appfw.GuiExecutive");
}
ZEL::ZELIService ServiceHelper::getMDPManager() {
    return m_instance.getService("orvo.kelda.plugin.motion.MDPManager");
}
ZEL::ZELIService ServiceHelper::getModelManagement() {
    return m_instance.getService("orvo.kelda.plugin.baseplugin.ModelManagement");
}
ZEL::ZELIService ServiceHelper::getObjectPropertiesManager() {
    return m_instance.getService("orvo.kelda.appfw.ObjectPropertiesManager");
}
ZEL::ZELIService ServiceHelper::getPFW() {
    return m_instance.getService("ZEL.PersistenceFW.CAEData.PFW");
}
ZEL::ZELIService ServiceHelper::getPluginMgrService() {
    return m_instance.getService("orvo.kelda.appfw.PluginMgr");
}
ZEL::ZELIService ServiceHelper::getScriptNameMgr() {
    return m_instance.getService("orvo.kelda.appfw.ScriptNameManager");
}
ZEL::ZELIService ServiceHelper::getSelectionManager() {
    return m_instance.getService("orvo.kelda.appfw.SelectionManager");
}
ZEL::ZELIService ServiceHelper::getShellEntities() {
    return m_instance.getService("orvo.kelda.plugin.shell.ShellEntities");
}
ZEL::ZELIService ServiceHelper::getSolverService() {
    return m_instance.getService("orvo.kelda.plugin.motion.SolverService");
}
ZEL::ZELIService ServiceHelper::getUtilUnitsService() {
    return m_instance.getService("ZEL.Util.Units");
}

ZEL::ZELIService ServiceHelper::getTrashbin() {
    ZEL::ZELSmartPointer<appfw::ZELITrashBinFactoryInterface> factory;
    // Only the factory goes through the cache; the bin is requested from it on each call.
    factory = m_instance.getService("orvo.kelda.appfw.TrashBinFW");
    if (factory.isNull()) return ZEL::ZELIService();

    ZEL::ZELSmartPointer<appfw::ZELITrashBinInterface> trashBin;
    ZEL::ZELResult_24_8 result;
    factory->getTrashBin(result, trashBin);
    // The result code is not examined; the handle decides, and one that was left empty becomes a
    // null service.
    return ZEL::ZELIService(trashBin);
}

ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>
ServiceHelper::getCurrentModel() {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface> model;
    appfw::getModelOfCurrentSession(model);
    return model;
}

ZEL::ZELIService ServiceHelper::getIEntRefFactory() {
    return ZEL::ZELIService(appfw::Corvelle::entRefFactory_);
}

// Despite the name this hands out the factory, not a broker: ScopeWait casts it and calls
// createBroker to get one.
ZEL::ZELIService ServiceHelper::getTransactionBroker() {
    return ZEL::ZELIService(appfw::Corvelle::transactionBrokerFactory_);
}

// Still answers after releaseServices, which clears the map but not this handle.
ZEL::ZELIService ServiceHelper::getServiceProvider() { return m_instance.m_serviceProvider; }

ZEL::ZELIService ServiceHelper::getViewport() {
    ZEL::ZELSmartPointer<shell::IGetManagersInterface> managers;
    // Asks the provider helper directly, although getShellEntities caches a service under the same
    // key, so this neither reads nor fills the cache.
    managers = ServiceProviderHelper::getService("orvo.kelda.plugin.shell.ShellEntities", "");
    if (managers.isNull()) return ZEL::ZELIService();

    ZEL::ZELSmartPointer<shell::IViewportManagerInterface> viewportManager;
    managers->getViewportManager(viewportManager);
    // Each link is tested before it is used for the next; the viewport itself is not, since a null
    // one simply becomes a null service.
    if (viewportManager.isNull()) return ZEL::ZELIService();

    ZEL::ZELSmartPointer<shell::IViewportInterface> viewport;
    viewportManager->getActiveViewport(viewport);
    return ZEL::ZELIService(viewport);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
