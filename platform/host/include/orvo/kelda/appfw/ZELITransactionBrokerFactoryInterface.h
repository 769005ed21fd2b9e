// Makes the host's transaction brokers.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITransactionBrokerFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITransactionBrokerFactory)

    // Fills *broker (its old object released) with a new broker, or leaves it null.
    virtual void createBroker(ZEL::ZELResult_24_8& result,
                              ZEL::ZELSmartPointer<ZELITransactionBrokerInterface>* broker) = 0;

protected:
    ~ZELITransactionBrokerFactoryInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
