#include "Utilities/model/BrowserHelper.h"

#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EventManager = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;
using MBTab = BrowserHelper::MBTab;

// The event domain of the two tabs that have one; null for the others.
const char* domainKeyOf(MBTab tab) {
    switch (tab) {
        case MBTab::Model:
            return "orvo.kelda.appfw.Entity";
        case MBTab::Study:
            return "ORVO.Plugins.ModelingPlugin.StudyManager";
        default:
            return nullptr;
    }
}

// The host's id of the tab's domain; 0 when the host does not know it.
std::int64_t lookUpDomainId(ZEL::Framework::ZELIEventManagerInterface& events, MBTab tab) {
    std::int64_t id = 0;
    ZEL::ZELResult_24_8 lookup;
    events.getDomainID(lookup, domainKeyOf(tab), &id);
    return id;
}

}  // namespace

std::map<icu::UnicodeString, BrowserHelper::MBTab> BrowserHelper::m_typename2mbtab;
std::map<BrowserHelper::MBTab, std::int64_t> BrowserHelper::m_tabDomainIds;

BrowserHelper::BrowserHelper() : tab(MBTab::Model) { initialize(); }

BrowserHelper::BrowserHelper(MBTab tab) : tab(tab) { initialize(); }

BrowserHelper::BrowserHelper(const BrowserHelper& other) = default;

BrowserHelper& BrowserHelper::operator=(const BrowserHelper& other) = default;

BrowserHelper::~BrowserHelper() = default;

void BrowserHelper::initialize() {
    if (m_typename2mbtab.empty()) {
        m_typename2mbtab[u"Simulation.Dromla.MeshlessDromlaStudy"] = MBTab::Study;
        m_typename2mbtab[u"Simulation.Dromla.MeshlessDromlaScenario"] = MBTab::Study;
    }
    // Each entry on its own: another tab put in by a node operation must not keep the Model and
    // Study domains from being asked for, and an id once stored is kept.
    const bool haveModel = m_tabDomainIds.count(MBTab::Model) != 0;
    const bool haveStudy = m_tabDomainIds.count(MBTab::Study) != 0;
    if (haveModel && haveStudy) return;
    const EventManager events = appfw::Corvelle::eventManager_;
    if (!events) return;
    if (!haveModel) m_tabDomainIds[MBTab::Model] = lookUpDomainId(*events.get(), MBTab::Model);
    if (!haveStudy) m_tabDomainIds[MBTab::Study] = lookUpDomainId(*events.get(), MBTab::Study);
}

BrowserHelper::MBTab BrowserHelper::getMBTab(const icu::UnicodeString& typeName) {
    auto found = m_typename2mbtab.find(typeName);
    return found == m_typename2mbtab.end() ? tab : found->second;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
