/*
 * Copies two private static maps of BrowserHelper for tests, each reached through a tag type whose
 * privateMember overload yields a pointer to the map.
 */
#include "tests/support/BrowserHelperTables.h"

#include "tests/support/PrivateAccess.h"

namespace dromla {
namespace testing {

using orvo::kelda::plugin::dromla::BrowserHelper;

struct BrowserDomainIds {
    using Type = std::map<BrowserHelper::MBTab, std::int64_t>*;
    friend Type privateMember(BrowserDomainIds);
};
// C++ permits naming a private member in an explicit instantiation, so BrowserHelper needs no
// friend declaration for the tests.
template class PrivateAccess<BrowserDomainIds, &BrowserHelper::m_tabDomainIds>;

struct BrowserTypeTable {
    using Type = std::map<icu::UnicodeString, BrowserHelper::MBTab>*;
    friend Type privateMember(BrowserTypeTable);
};
template class PrivateAccess<BrowserTypeTable, &BrowserHelper::m_typename2mbtab>;

std::map<BrowserHelperTables::MBTab, std::int64_t> BrowserHelperTables::domainIds() {
    return *privateMember(BrowserDomainIds{});
}

std::map<icu::UnicodeString, BrowserHelperTables::MBTab> BrowserHelperTables::typeTable() {
    return *privateMember(BrowserTypeTable{});
}

}  // namespace testing
}  // namespace dromla
