// The host's persistence framework: the current session and the default names of types.
#pragma once

#include <cstdint>

#include <unicode/unistr.h>

#include "ZEL/PersistenceFW/CAEData/IPersistenceSessionInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IPFWInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPFW)

    // Fills `session` with the current persistence session (left null when there is none);
    // `result` says whether the framework could answer.
    virtual void getCurrentSession(ZEL::ZELResult_24_8& result,
                                   ZEL::ZELSmartPointer<IPersistenceSessionInterface>& session) = 0;
    // Registers `name` as the default display name of objects of type `typeNumber`; `number`
    // and `flag` are the framework's own naming options.
    virtual void registerDefaultName(ZEL::ZELResult_24_8& result, std::uint32_t typeNumber,
                                     icu::UnicodeString name, std::int32_t number, bool flag) = 0;

protected:
    ~IPFWInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
