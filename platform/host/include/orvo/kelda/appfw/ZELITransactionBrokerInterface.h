// A host transaction: what happens between its begin and its end is one unit for the host.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITransactionBrokerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITransactionBroker)

    // Opens the transaction.
    virtual void begin(ZEL::ZELResult_24_8& result) = 0;
    // Closes the transaction.
    virtual void end(ZEL::ZELResult_24_8& result) = 0;

protected:
    ~ZELITransactionBrokerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
