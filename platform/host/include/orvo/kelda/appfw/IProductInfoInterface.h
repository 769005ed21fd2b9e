// The host's product information.
#pragma once

#include <unicode/unistr.h>

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IProductInfoInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IProductInfo)

    // The product or edition title.
    virtual icu::UnicodeString getProductName() = 0;

protected:
    ~IProductInfoInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
