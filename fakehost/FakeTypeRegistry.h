// A fake host type registry: type names and numbers registered by the test, every question
// recorded.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/Services/TypeRegistry/ITypeRegistryInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// An unknown number answers the empty name, an unknown name the number 0. Names are matched
// exactly (case-sensitive).
class FakeTypeRegistry
    : public FakeHostObject<ZEL::Services::TypeRegistry::ITypeRegistryInterface> {
public:
    FakeTypeRegistry() : FakeHostObject("FakeTypeRegistry") {}

    // Both directions answer the pair from now on.
    void registerType(std::uint32_t number, const icu::UnicodeString& name);

    std::vector<std::uint32_t> nameRequests() const;
    std::vector<icu::UnicodeString> idRequests() const;

    void getTypeName(icu::UnicodeString& name, std::uint32_t typeNumber) override;
    std::uint32_t getTypeId(const icu::UnicodeString& name) override;

private:
    mutable std::mutex m_lock;
    std::map<std::uint32_t, icu::UnicodeString> m_names;
    std::map<icu::UnicodeString, std::uint32_t> m_numbers;
    std::vector<std::uint32_t> m_nameRequests;
    std::vector<icu::UnicodeString> m_idRequests;
};

}  // namespace testing
}  // namespace dromla
