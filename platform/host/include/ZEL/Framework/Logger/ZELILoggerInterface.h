// The host's logger service: one line at a time into the host log.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {
namespace Logger {

class ZELILoggerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_Logger_ZELILogger)

    // Writes one line to the host log at the given level (the host's scale).
    virtual void log(ZEL::ZELResult_24_8& result, std::string line, std::int32_t level) = 0;

protected:
    ~ZELILoggerInterface() = default;
};

}  // namespace Logger
}  // namespace Framework
}  // namespace ZEL
