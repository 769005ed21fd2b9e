/*
 * Tests the registry that makes exceptions by name. One name can hold several registrations: the
 * newest makes the object, and one unregistration takes away one matching entry. The registry is
 * shared by the process, so the test uses a name of its own and leaves it with no entries.
 */
#include "ZEL/ZELException_24.h"

#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelProbe.h"
#include "ZEL/ZELSystemException_24.h"

namespace dromla {
namespace testing {
namespace {

const std::string kName = "test.Registry.Exception";

// The two creators differ in their code, 1 or 2, which tells which of them made an object.
ZEL::ZELException_24* makeFirst() { return new ZEL::ZELSystemException_24(1, "first", true); }
ZEL::ZELException_24* makeSecond() { return new ZEL::ZELSystemException_24(2, "second", true); }

// Counts entries where both name and creator match, since one pair may be registered more than
// once.
std::size_t registrations(ZEL::ZELException_24::Creator creator) {
    std::size_t count = 0;
    for (const auto& [name, registered] : ZEL::StandIn::registeredCreators())
        if (name == kName && registered == creator) ++count;
    return count;
}

// Owns the new object and frees it on return. The result 0 means that nothing was made, which
// works because neither creator uses that code.
int codeMadeByName() {
    std::unique_ptr<ZEL::ZELException_24> made(ZEL::ZELException_24::createByName(kName));
    auto* system = dynamic_cast<ZEL::ZELSystemException_24*>(made.get());
    return system != nullptr ? system->getCode() : 0;
}

TEST(ExceptionRegistry, EachRegistrationIsUndoneByOneUnregistration) {
    EXPECT_EQ(ZEL::ZELException_24::createByName(kName), nullptr);
    ZEL::ZELException_24::registerCreator(kName, &makeFirst);
    ZEL::ZELException_24::registerCreator(kName, &makeFirst);
    ZEL::ZELException_24::registerCreator(kName, &makeSecond);
    EXPECT_EQ(registrations(&makeFirst), 2u);
    EXPECT_EQ(codeMadeByName(), 2) << "the newest registration makes the object";

    // With the newest entry gone, the older creator takes over again, so the code falls from 2 to
    // 1.
    ZEL::ZELException_24::unregisterCreator(kName, &makeSecond);
    EXPECT_EQ(codeMadeByName(), 1);
    ZEL::ZELException_24::unregisterCreator(kName, &makeFirst);
    EXPECT_EQ(registrations(&makeFirst), 1u);
    ZEL::ZELException_24::unregisterCreator("test.Registry.Unknown", &makeFirst);  // ignored
    ZEL::ZELException_24::unregisterCreator(kName, &makeFirst);
    EXPECT_EQ(registrations(&makeFirst), 0u);
    ZEL::ZELException_24::unregisterCreator(kName, &makeFirst);  // nothing left: ignored
    EXPECT_EQ(ZEL::ZELException_24::createByName(kName), nullptr);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
