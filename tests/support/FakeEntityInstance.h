// A fake host entity that is an engineering-object instance: it hands out its definition.
#pragma once

#include <string>
#include <utility>

#include "ZEL/EOM/IEOMInstanceInterface.h"
#include "orvo/kelda/appfw/IEntityInterface.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

class FakeEntityInstance
    : public FakeHostObject<orvo::kelda::appfw::IEntityInterface, ZEL::EOM::IEOMInstanceInterface> {
public:
    explicit FakeEntityInstance(std::string name = "FakeEntityInstance")
        : FakeHostObject(std::move(name)) {}

    // The definition handed out from now on (no reference is taken; null: none).
    void setDefinition(ZEL::ZELIServiceInterface* definition) { m_definition = definition; }

    ZEL::ZELIService getDefinition() override {
        ZEL::ZELIService definition;
        if (m_definition != nullptr) {
            m_definition->addRef();
            definition.ptr = m_definition;
        }
        return definition;
    }

private:
    ZEL::ZELIServiceInterface* m_definition = nullptr;
};

}  // namespace testing
}  // namespace dromla
