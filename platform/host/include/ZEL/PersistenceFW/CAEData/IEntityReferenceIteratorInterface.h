// Reads a host reference list, one reference at a time.
#pragma once

#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZELInterfaceIdEntry kIEntityReferenceIteratorId{
    "ZEL.PersistenceFW.CAEData.IEntityReferenceIterator", 0xdf02f8af58073c87ULL,
    0x9ef46076c0c612c1ULL};

class IEntityReferenceIteratorInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kIEntityReferenceIteratorId)

    // Writes the next reference and answers true; false at the end (reference untouched).
    virtual bool next(EntityReference& reference) = 0;

protected:
    ~IEntityReferenceIteratorInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
