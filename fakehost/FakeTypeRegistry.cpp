#include "fakehost/FakeTypeRegistry.h"

namespace dromla {
namespace testing {

void FakeTypeRegistry::registerType(std::uint32_t number, const icu::UnicodeString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_names[number] = name;
    m_numbers[name] = number;
}

std::vector<std::uint32_t> FakeTypeRegistry::nameRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nameRequests;
}

std::vector<icu::UnicodeString> FakeTypeRegistry::idRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_idRequests;
}

void FakeTypeRegistry::getTypeName(icu::UnicodeString& name, std::uint32_t typeNumber) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_nameRequests.push_back(typeNumber);
    auto found = m_names.find(typeNumber);
    name = found == m_names.end() ? icu::UnicodeString() : found->second;
}

std::uint32_t FakeTypeRegistry::getTypeId(const icu::UnicodeString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_idRequests.push_back(name);
    auto found = m_numbers.find(name);
    return found == m_numbers.end() ? 0 : found->second;
}

}  // namespace testing
}  // namespace dromla
