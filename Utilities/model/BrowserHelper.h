// Keeps the host's model browser in step with the plug-in's entity changes: publishes node
// events in the domain of the browser tab an entity belongs to, edits the model tree, switches
// the visible tab.
#pragma once

#include <cstdint>
#include <map>

#include <unicode/unistr.h>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// A small value object that holds only its own tab. The two tables are shared by every helper
// of the process, filled on first use and never cleared; nothing locks them, so helpers are
// used by one thread at a time. No operation reports an outcome: results of host calls are
// released unread, and without the host event manager nothing is published.
class DROMLA_API BrowserHelper {
public:
    // The browser's tabs. Any other stored value publishes like AnalysisReadiness.
    enum class MBTab : std::int32_t {
        Model = 0,              // "orvo.kelda.appfw.Entity"
        Study = 1,              // "ORVO.Plugins.ModelingPlugin.StudyManager"
        AnalysisReadiness = 2,  // no domain: domain id 0
        OffendingObject = 3,    // no domain: domain id 0
        None = 4,               // publishes nothing
    };

    // Tab Model; fills the tables that are still missing entries (see `initialize`).
    BrowserHelper();
    // The given tab; fills the tables as the default constructor does.
    explicit BrowserHelper(MBTab tab);
    // Copies the tab only.
    BrowserHelper(const BrowserHelper& other);
    BrowserHelper& operator=(const BrowserHelper& other);
    ~BrowserHelper();

    // The tab of exactly that type name in the type table, else the helper's own tab.
    MBTab getMBTab(const icu::UnicodeString& typeName);

private:
    friend class BrowserHelperTables;

    // Fills the type table while it is empty, and asks the host event manager for the Model and
    // Study domains that the domain table does not hold yet (each id starting from 0, so a
    // failed lookup stores 0 for its own tab). Without an event manager it changes nothing.
    void initialize();

    MBTab tab;

    // Entity type name to tab.
    static std::map<icu::UnicodeString, MBTab> m_typename2mbtab;
    // Tab to event domain id.
    static std::map<MBTab, std::int64_t> m_tabDomainIds;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
