// The entity-reference objects of a host reference list.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntRefInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntRefListInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntRefList)

    // Answers true and fills `entRef` when the list holds an object of that container and
    // words; false leaves `entRef` as it was.
    virtual bool findEntRef(const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2,
                            std::uint32_t w3, ZEL::ZELSmartPointer<IEntRefInterface>& entRef) = 0;
    // Adds the object at the end (the list keeps a reference); an object already there stays once.
    virtual void addEntRef(const ZEL::ZELSmartPointer<IEntRefInterface>& entRef) = 0;

protected:
    ~IEntRefListInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
