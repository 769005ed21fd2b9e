// Loads and unloads the library for real: this program links only the kernel stand-in, so
// everything the library registers comes and goes with dlopen and dlclose.

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/StandIn/KernelProbe.h"
#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELException_24.h"
#include "tests/support/LeakSanitizer.h"

#ifndef DROMLA_LIBRARY_PATH
#error "DROMLA_LIBRARY_PATH must name the library to load"
#endif

namespace dromla {
namespace testing {
namespace {

const char* const kTypeNames[] = {
    "ZEL.EOM.DependencyManagerException",
    "ZEL.Util.SystemUtils.FileNoAccessException",
    "ZEL.Util.SystemUtils.IncompatiblePathsException",
    "ZEL.Framework.Reflection.TypeCodeException",
    "ZEL.Services.TypeRegistry.TypeRegistryException",
    "orvo.kelda.appfw.UndoRedoFWException",
};

// What the library keeps for the life of the process (interface records, the shared empty
// sequence block) is unreachable once it is unmapped; that is by design, not a leak.
class LeakCheckPause {
public:
    LeakCheckPause() {
#ifdef DROMLA_LEAK_SANITIZER
        __lsan_disable();
#endif
    }
    ~LeakCheckPause() {
#ifdef DROMLA_LEAK_SANITIZER
        __lsan_enable();
#endif
    }
};

void* load(int mode) {
    LeakCheckPause pause;
    return dlopen(DROMLA_LIBRARY_PATH, mode);
}

int unload(void* library) {
    LeakCheckPause pause;
    return dlclose(library);
}

std::size_t registrationsOf(const std::string& name) {
    std::size_t count = 0;
    for (const auto& registration : ZEL::StandIn::registeredCreators())
        if (registration.first == name) ++count;
    return count;
}

bool isInLibrary(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
    void* self = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    void* library = dlopen(DROMLA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    const bool same = self != nullptr && self == library;
    if (self != nullptr) dlclose(self);
    if (library != nullptr) dlclose(library);
    return same;
}

TEST(LibraryLoad, NotLoadedBeforehand) {
    EXPECT_EQ(dlopen(DROMLA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    for (const char* name : kTypeNames) EXPECT_EQ(registrationsOf(name), 0u) << name;
}

TEST(LibraryLoad, LoadingRegistersTheSixCreatorsAndUnloadingRemovesThem) {
    const auto before = ZEL::StandIn::registeredCreators();
    const std::size_t liveExceptions = ZEL::StandIn::liveExceptions();

    void* library = load(RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    std::set<ZEL::ZELException_24::Creator> creators;
    for (const char* name : kTypeNames) {
        SCOPED_TRACE(name);
        EXPECT_GE(registrationsOf(name), 1u);
        for (const auto& [typeName, creator] : ZEL::StandIn::registeredCreators()) {
            if (typeName != name) continue;
            creators.insert(creator);
            EXPECT_TRUE(isInLibrary(reinterpret_cast<const void*>(creator)));
        }
        // The kernel can now make the type by name; the object reports its dotted name.
        std::unique_ptr<ZEL::ZELException_24> made(ZEL::ZELException_24::createByName(name));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->isHeapObject());
        EXPECT_EQ(made->getTypeCode().getName(), name);
    }
    EXPECT_EQ(creators.size(), 6u) << "one creator per type";
    EXPECT_EQ(ZEL::StandIn::liveExceptions(), liveExceptions);

    ASSERT_EQ(unload(library), 0) << dlerror();
    EXPECT_EQ(dlopen(DROMLA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "the library is still mapped after its last dlclose";

    const auto after = ZEL::StandIn::registeredCreators();
    EXPECT_EQ(after, before) << "every registration was matched by one unregistration";
    for (const auto& registration : after) EXPECT_EQ(creators.count(registration.second), 0u);
    for (const char* name : kTypeNames) EXPECT_EQ(registrationsOf(name), 0u) << name;
}

TEST(LibraryLoad, LoadingTwiceAfterUnloadRegistersAfresh) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        void* library = load(RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        for (const char* name : kTypeNames) EXPECT_GE(registrationsOf(name), 1u) << name;
        ASSERT_EQ(unload(library), 0);
        EXPECT_EQ(dlopen(DROMLA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
        for (const char* name : kTypeNames) EXPECT_EQ(registrationsOf(name), 0u) << name;
    }
}

// The type id of a whole parameter list; this program never asks the kernel for it itself.
constexpr std::uint64_t kParametersFirst = 0x842f14211789310fULL;
constexpr std::uint64_t kParametersSecond = 0x8a6ccefe5e88ae62ULL;

TEST(LibraryLoad, TypeCodeCachesAreReleasedAtUnload) {
    ASSERT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), 0u);
    void* library = load(RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), 0u)
        << "a cache is empty until its first use";

    // Reading a bag out of a variant compares its type code with the library's cached parameter
    // list code, which fills that cache. The constructor and destructor are reached by their
    // exported names, as this program does not link the library.
    using AnyConstructor = void (*)(void*, const ZEL::ZELAny_24_8&);
    using Destructor = void (*)(void*);
    auto construct = reinterpret_cast<AnyConstructor>(
        dlsym(library, "_ZN4orvo5kelda6plugin6dromla9DataBunchC1ERKN3ZEL11ZELAny_24_8E"));
    auto destroy =
        reinterpret_cast<Destructor>(dlsym(library, "_ZN4orvo5kelda6plugin6dromla9DataBunchD1Ev"));
    ASSERT_NE(construct, nullptr) << dlerror();
    ASSERT_NE(destroy, nullptr) << dlerror();
    {
        alignas(orvo::kelda::plugin::dromla::DataBunch) unsigned char
            storage[sizeof(orvo::kelda::plugin::dromla::DataBunch)];
        const ZEL::ZELAny_24_8 number(std::int32_t{7});
        LeakCheckPause pause;  // the library's shared empty sequence block is made here
        construct(storage, number);
        destroy(storage);
    }
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), 1u)
        << "the cache keeps one reference; users give their copies back";

    ASSERT_EQ(unload(library), 0) << dlerror();
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), 0u)
        << "unloading released the cached code";
}

}  // namespace
}  // namespace testing
}  // namespace dromla
