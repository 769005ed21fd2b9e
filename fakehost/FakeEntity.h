// A fake host entity: its own reference, attributes by name, name, type name and tree links.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace dromla {
namespace testing {

// Attributes keep the values set (variant copies, with references of their own to objects
// inside): `clearAttributes` gives them back, as the model fixture does at tear-down. Links to
// parent and children are plain pointers (the test owns every entity), kept as the calls made
// them: `addChild` and `setParent` are independent, as in the host. Every host operation is
// noted in the test's operation log, when one was given (`logOperationsIn`).
class FakeEntity : public FakeHostObject<orvo::kelda::appfw::IEntityInterface> {
public:
    // One call of setAttribute, in call order.
    struct AttributeCall {
        std::string name;
        ZEL::ZELAny_24_8 value;
    };
    // One call of addChild.
    struct ChildLink {
        orvo::kelda::appfw::IEntityInterface* child;
        icu::UnicodeString name;
    };

    FakeEntity(FakeReferenceKey reference, icu::UnicodeString name = icu::UnicodeString(),
               icu::UnicodeString typeName = icu::UnicodeString());

    // The entity's reference key (no container reference).
    const FakeReferenceKey& key() const noexcept { return m_key; }
    // The entity's reference, with a new container reference.
    ZEL::PersistenceFW::CAEData::EntityReference reference() const { return m_key.toReference(); }
    void setName(const icu::UnicodeString& name);
    void setTypeName(const icu::UnicodeString& typeName);

    // The value last set under `name` (copy) and true; false when none was set.
    bool attribute(const std::string& name, ZEL::ZELAny_24_8& value) const;
    // Every setAttribute call, in order.
    std::vector<AttributeCall> attributeCalls() const;
    // Later setAttribute calls answer `code` and keep nothing (0: accept again).
    void failAttributes(std::int32_t code);
    // Later addChild and setParent calls answer `code` and link nothing (0: link again).
    void failLinks(std::int32_t code);
    // setAttribute hands out this undo command (no reference taken; null: none).
    void setUndoCommand(orvo::kelda::appfw::IURCommandInterface* undo);
    // Drops every kept value (and the recorded calls).
    void clearAttributes();

    orvo::kelda::appfw::IEntityInterface* parent() const;
    std::vector<ChildLink> children() const;
    int setParentCalls() const;
    int referenceRequests() const;
    int typeNameRequests() const;

    void setAttribute(ZEL::ZELResult_24_8& result, std::string name, const ZEL::ZELAny_24_8& value,
                      ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& undo) override;
    void getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) override;
    icu::UnicodeString getTypeName() override;
    void getName(icu::UnicodeString& name) override;
    using FakeHostObject::getName;
    void addChild(ZEL::ZELResult_24_8& result,
                  const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& child,
                  const icu::UnicodeString& name) override;
    void setParent(
        ZEL::ZELResult_24_8& result,
        const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& parent) override;

private:
    FakeReferenceKey m_key;
    mutable std::mutex m_lock;
    icu::UnicodeString m_name;
    icu::UnicodeString m_typeName;
    std::map<std::string, ZEL::ZELAny_24_8> m_attributes;
    std::vector<AttributeCall> m_attributeCalls;
    std::int32_t m_attributeCode = 0;
    std::int32_t m_linkCode = 0;
    orvo::kelda::appfw::IURCommandInterface* m_undo = nullptr;
    orvo::kelda::appfw::IEntityInterface* m_parent = nullptr;
    std::vector<ChildLink> m_children;
    int m_setParentCalls = 0;
    int m_referenceRequests = 0;
    int m_typeNameRequests = 0;
};

}  // namespace testing
}  // namespace dromla
