// Makes the host's entity-reference objects.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntRefInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntRefContainerFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntRefContainerFactory)

    // Fills `entRef` with a new, empty object of that container and words; `flag` is the host's.
    virtual void createEntRef(ZEL::ZELSmartPointer<IEntRefInterface>& entRef,
                              const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2,
                              std::uint32_t w3, bool flag) = 0;

protected:
    ~IEntRefContainerFactoryInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
