// A fake host plug-in record: a number and a text translation table.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/Framework/ZELITextTranslationTableInterface.h"
#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IPluginInterface.h"

namespace dromla {
namespace testing {

// Hands out the table it was given (no reference of its own) and counts the questions.
class FakePlugin : public FakeHostObject<orvo::kelda::appfw::IPluginInterface> {
public:
    explicit FakePlugin(std::int32_t number = 7, std::string name = "FakePlugin");

    void setTable(ZEL::Framework::ZELITextTranslationTableInterface* table) { m_table = table; }
    int numberQueries() const { return m_numberQueries; }
    int tableQueries() const { return m_tableQueries; }

    std::int32_t getPluginNumber() override;
    void getTextTranslationTable(
        ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface>& table) override;

private:
    std::int32_t m_number;
    ZEL::Framework::ZELITextTranslationTableInterface* m_table = nullptr;
    int m_numberQueries = 0;
    int m_tableQueries = 0;
};

}  // namespace testing
}  // namespace dromla
