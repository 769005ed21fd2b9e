// Makes the host's transaction brokers.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITransactionBrokerFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITransactionBrokerFactory)

protected:
    ~ZELITransactionBrokerFactoryInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
