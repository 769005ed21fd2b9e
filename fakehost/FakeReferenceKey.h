// Entity references as the stand-in keeps them: the container's address and the three words.
#pragma once

#include <cstdint>
#include <ostream>
#include <tuple>

#include "framework/zel/EntityReference.h"

namespace dromla {
namespace testing {

// Holds no reference to the container: the stand-in's objects keep keys, and hand out
// references (with one container reference each) only when asked for one.
struct FakeReferenceKey {
    ZEL::ZELIServiceInterface* container = nullptr;
    std::uint32_t w1 = 0;
    std::uint32_t w2 = 0;
    std::uint32_t w3 = 0;

    static FakeReferenceKey of(const ZEL::PersistenceFW::CAEData::EntityReference& reference) {
        return FakeReferenceKey{reference.container.ptr, reference.w1, reference.w2, reference.w3};
    }
    // A reference with a new reference to the container (none for a null container).
    ZEL::PersistenceFW::CAEData::EntityReference toReference() const {
        ZEL::PersistenceFW::CAEData::EntityReference reference;
        if (container != nullptr) container->addRef();
        reference.container.ptr = container;
        reference.w1 = w1;
        reference.w2 = w2;
        reference.w3 = w3;
        return reference;
    }
    auto tied() const { return std::tie(container, w1, w2, w3); }
    friend bool operator==(const FakeReferenceKey& a, const FakeReferenceKey& b) {
        return a.tied() == b.tied();
    }
    friend bool operator!=(const FakeReferenceKey& a, const FakeReferenceKey& b) {
        return !(a == b);
    }
    friend bool operator<(const FakeReferenceKey& a, const FakeReferenceKey& b) {
        return a.tied() < b.tied();
    }
    // Failure messages show the container's address and the words, not the padding's bytes.
    friend void PrintTo(const FakeReferenceKey& key, std::ostream* out) {
        *out << '{' << static_cast<const void*>(key.container) << ", " << key.w1 << ", " << key.w2
             << ", " << key.w3 << '}';
    }
};

}  // namespace testing
}  // namespace dromla
