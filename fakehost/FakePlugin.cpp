#include "fakehost/FakePlugin.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakePlugin::FakePlugin(std::int32_t number, std::string name)
    : FakeHostObject(std::move(name)), m_number(number) {}

std::int32_t FakePlugin::getPluginNumber() {
    ++m_numberQueries;
    return m_number;
}

void FakePlugin::getTextTranslationTable(
    ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface>& table) {
    ++m_tableQueries;
    handOut(table, m_table);
}

}  // namespace testing
}  // namespace dromla
