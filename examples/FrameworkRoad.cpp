// The framework road: typed casts of a host object, and command parameters through a variant.
#include "examples/ExampleRoads.h"

#include <atomic>
#include <cstdint>
#include <iostream>
#include <string>

#include "ZEL/ZELSystemException_24.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"

namespace example {
namespace {

// An interface of this example's own; its identifier is a name-based UUID like the host's.
inline constexpr ZEL::ZELInterfaceIdEntry kGreetingId{"example.IGreeting", 0x1171342ce29939b3ULL,
                                                      0xb1e78cdaf7e6ea85ULL};

class IGreetingInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kGreetingId)
    virtual std::string greet() = 0;

protected:
    ~IGreetingInterface() = default;
};

// A host object as a host would make one: counted references, casts by identifier. It lives on
// the road's stack, so its last release does not delete it; the road checks the count instead.
class GreetingObject final : public IGreetingInterface {
public:
    void addRef() override { ++m_references; }
    void release(ZEL::ZELIServiceDisposer** /*disposer*/) override { --m_references; }
    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override {
        *out = nullptr;
        for (const ZELInterfaceTypeId* record : {ZEL::ZELIServiceInterface::interfaceTypeId(),
                                                 IGreetingInterface::interfaceTypeId()}) {
            if (record->idFirst == id->first && record->idSecond == id->second) {
                *out = static_cast<IGreetingInterface*>(this);
                return 0;
            }
        }
        return 1;  // does not implement the interface
    }
    std::string getName() override { return "GreetingObject"; }
    std::uint64_t getObjectId() override { return 1; }
    std::string greet() override { return "hello from the host object"; }

    int references() const noexcept { return m_references.load(); }

private:
    std::atomic<int> m_references{0};
};

void castRoad(GreetingObject& object) {
    ZEL::ZELIService service;
    service.ptr = &object;
    service.ptr->addRef();  // the handle's own reference, as a host hands it out

    ZEL::ZELSmartPointer<IGreetingInterface> greeting;
    greeting = service;  // granted: the object implements example.IGreeting
    std::cout << "framework: cast to " << greeting.type->key << " granted: " << greeting->greet()
              << '\n';

    try {
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IRootManagerInterface> rootManager;
        rootManager = service;  // refused: raises ZEL::ZELSystemException_24
    } catch (const ZEL::ZELSystemException_24& error) {
        std::cout << "framework: cast refused with code " << error.getCode() << ": "
                  << error.getText() << '\n';
    }
}

void parametersRoad(GreetingObject& object) {
    orvo::kelda::appfw::CmdParameters parameters;
    parameters.push_back({"name", ZEL::makeStringAny("Bracket-7")});
    parameters.push_back({"count", ZEL::ZELAny_24_8(std::int32_t{3})});
    ZEL::ZELSmartPointer<IGreetingInterface> greeting;
    greeting.castFrom(&object, false);
    parameters.push_back({"target", ZEL::makeInterfaceAny(greeting)});

    ZEL::ZELAny_24_8 variant;
    orvo::kelda::appfw::writeCmdParameters(variant, parameters);

    orvo::kelda::appfw::CmdParameters back;
    if (!orvo::kelda::appfw::readCmdParameters(variant, back)) {
        std::cout << "framework: the variant held no command parameters\n";
        return;
    }
    std::cout << "framework: " << back.size() << " command parameters back from the variant:";
    for (const orvo::kelda::appfw::CmdParameter& parameter : back) {
        std::cout << ' ' << parameter.name << '=';
        std::string text;
        std::int32_t number = 0;
        if (ZEL::readStringAny(parameter.value, text)) {
            std::cout << '"' << text << '"';
        } else if (ZEL::readInt32Any(parameter.value, number)) {
            std::cout << number;
        } else {
            const ZEL::ZELIService target =
                ZEL::readInterfaceAny<IGreetingInterface>(parameter.value);
            std::cout << (target.ptr == &object ? "<the host object>" : "<unknown>");
        }
    }
    std::cout << '\n';
}

}  // namespace

void showFramework() {
    GreetingObject object;
    castRoad(object);
    parametersRoad(object);
    std::cout << "framework: references left on the host object: " << object.references() << '\n';
}

}  // namespace example
