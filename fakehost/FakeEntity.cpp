#include "fakehost/FakeEntity.h"

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

using orvo::kelda::appfw::IEntityInterface;

FakeEntity::FakeEntity(FakeReferenceKey reference, icu::UnicodeString name,
                       icu::UnicodeString typeName)
    : FakeHostObject("FakeEntity"),
      m_key(reference),
      m_name(std::move(name)),
      m_typeName(std::move(typeName)) {}

void FakeEntity::setName(const icu::UnicodeString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_name = name;
}

void FakeEntity::setTypeName(const icu::UnicodeString& typeName) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_typeName = typeName;
}

bool FakeEntity::attribute(const std::string& name, ZEL::ZELAny_24_8& value) const {
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_attributes.find(name);
    if (found == m_attributes.end()) return false;
    value = found->second;
    return true;
}

std::vector<FakeEntity::AttributeCall> FakeEntity::attributeCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_attributeCalls;
}

void FakeEntity::failAttributes(std::int32_t code) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_attributeCode = code;
}

void FakeEntity::failLinks(std::int32_t code) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_linkCode = code;
}

void FakeEntity::setUndoCommand(orvo::kelda::appfw::IURCommandInterface* undo) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_undo = undo;
}

void FakeEntity::clearAttributes() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_attributes.clear();
    m_attributeCalls.clear();
}

IEntityInterface* FakeEntity::parent() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_parent;
}

std::vector<FakeEntity::ChildLink> FakeEntity::children() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_children;
}

int FakeEntity::setParentCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_setParentCalls;
}

int FakeEntity::referenceRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_referenceRequests;
}

int FakeEntity::typeNameRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_typeNameRequests;
}

void FakeEntity::setAttribute(ZEL::ZELResult_24_8& result, std::string name,
                              const ZEL::ZELAny_24_8& value,
                              ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& undo) {
    logOperation("setAttribute");
    std::lock_guard<std::mutex> guard(m_lock);
    m_attributeCalls.push_back(AttributeCall{name, value});
    result.code = m_attributeCode;
    if (m_attributeCode != 0) return;
    m_attributes[name] = value;
    handOut(undo, m_undo);
}

void FakeEntity::getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) {
    logOperation("getEntityReference");
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_referenceRequests;
    }
    reference = m_key.toReference();
}

icu::UnicodeString FakeEntity::getTypeName() {
    logOperation("getTypeName");
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_typeNameRequests;
    return m_typeName;
}

void FakeEntity::getName(icu::UnicodeString& name) {
    logOperation("getName");
    std::lock_guard<std::mutex> guard(m_lock);
    name = m_name;
}

void FakeEntity::addChild(ZEL::ZELResult_24_8& result,
                          const ZEL::ZELSmartPointer<IEntityInterface>& child,
                          const icu::UnicodeString& name) {
    logOperation("addChild");
    std::lock_guard<std::mutex> guard(m_lock);
    result.code = !child ? ZEL::ZELResult_24_8::kGenericFailure : m_linkCode;
    if (result.code == 0) m_children.push_back(ChildLink{child.ptr, name});
}

void FakeEntity::setParent(ZEL::ZELResult_24_8& result,
                           const ZEL::ZELSmartPointer<IEntityInterface>& parent) {
    logOperation("setParent");
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_setParentCalls;
    result.code = m_linkCode;
    if (m_linkCode == 0) m_parent = parent.ptr;
}

}  // namespace testing
}  // namespace dromla
