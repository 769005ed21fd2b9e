// A look into the model browser helper's process-wide tables, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>

#include <unicode/unistr.h>

#include "Utilities/model/BrowserHelper.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The tables are never cleared in a process: tests that depend on their contents run in a
// child process of their own.
class BrowserHelperTables {
public:
    static std::map<BrowserHelper::MBTab, std::int64_t> domainIds() {
        return BrowserHelper::m_tabDomainIds;
    }
    static std::map<icu::UnicodeString, BrowserHelper::MBTab> typeTable() {
        return BrowserHelper::m_typename2mbtab;
    }
};

// Prints a tab by its name, so that test parameters and failures read well.
inline void PrintTo(BrowserHelper::MBTab tab, std::ostream* out) {
    static const char* const kNames[] = {"Model", "Study", "AnalysisReadiness", "OffendingObject",
                                         "None"};
    const auto value = static_cast<std::int32_t>(tab);
    if (value >= 0 && value <= 4)
        *out << kNames[value];
    else
        *out << "MBTab(" << value << ")";
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
