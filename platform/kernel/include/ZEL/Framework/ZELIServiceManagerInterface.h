// The kernel's service manager: hands out object ids for service objects.
#pragma once

#include <cstdint>

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZELInterfaceIdEntry kZELIServiceManagerId{
    "ZEL.Framework.ZELIServiceManager", 0xec71e5cbe1283c6dULL, 0x9cab66c595d4cf39ULL};

class ZELIServiceManagerInterface : public ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kZELIServiceManagerId)

    // Writes a new object id to *objectId.
    virtual void allocateObjectId(ZELResult_24_8& result, std::uint64_t* objectId) = 0;

protected:
    ~ZELIServiceManagerInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
