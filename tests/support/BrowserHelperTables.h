// A look into the model browser helper's process-wide tables, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>

#include <unicode/unistr.h>

#include "Utilities/model/BrowserHelper.h"

namespace dromla {
namespace testing {

// The tables are never cleared in a process: tests that depend on their contents run in a
// child process of their own.
class BrowserHelperTables {
public:
    using MBTab = orvo::kelda::plugin::dromla::BrowserHelper::MBTab;

    // A copy of the tab-to-domain-id table.
    static std::map<MBTab, std::int64_t> domainIds();
    // A copy of the type-name-to-tab table.
    static std::map<icu::UnicodeString, MBTab> typeTable();
};

}  // namespace testing
}  // namespace dromla

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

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
