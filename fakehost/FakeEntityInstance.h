// A fake host entity that is an engineering-object instance: it hands out its definition.
#pragma once

#include <string>
#include <utility>

#include "ZEL/EOM/IEOMInstanceInterface.h"
#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace dromla {
namespace testing {

class FakeEntityInstance
    : public FakeHostObject<orvo::kelda::appfw::IEntityInterface, ZEL::EOM::IEOMInstanceInterface> {
public:
    explicit FakeEntityInstance(std::string name = "FakeEntityInstance")
        : FakeHostObject(std::move(name)) {}

    // The definition handed out from now on (no reference is taken; null: none).
    void setDefinition(ZEL::ZELIServiceInterface* definition) { m_definition = definition; }

    // The entity side answers as an entity without attributes, names or links would.
    void setAttribute(
        ZEL::ZELResult_24_8& result, std::string, const ZEL::ZELAny_24_8&,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& undo) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        undo.reset();
    }
    void getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        reference = ZEL::PersistenceFW::CAEData::EntityReference();
    }
    icu::UnicodeString getTypeName() override { return icu::UnicodeString(); }
    void getName(icu::UnicodeString& name) override { name.remove(); }
    using FakeHostObject::getName;
    void addChild(ZEL::ZELResult_24_8& result,
                  const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&,
                  const icu::UnicodeString&) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
    void setParent(ZEL::ZELResult_24_8& result,
                   const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }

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
