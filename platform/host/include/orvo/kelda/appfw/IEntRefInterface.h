// An entity-reference object: a container and contents grouped by content id.
#pragma once

#include <cstdint>

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntRefContentIteratorInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntRefInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntRef)

    // Writes the object's content ids, in the order they were first given.
    virtual void getContentIds(ZEL::ZELResult_24_8& result,
                               ZEL::ZELSequence<std::uint32_t>& contentIds) = 0;
    // Fills `iterator` with a new iterator over that content id's items (null for an unknown id).
    virtual void getContentIterator(
        ZEL::ZELResult_24_8& result, std::uint32_t contentId,
        ZEL::ZELSmartPointer<IEntRefContentIteratorInterface>& iterator) = 0;
    // Fills `container` with the object's container (a reference of its own).
    virtual void getContainer(ZEL::ZELResult_24_8& result, ZEL::ZELIService& container) = 0;
    // Stores the two word sequences as that content id's contents.
    virtual void setContents(ZEL::ZELResult_24_8& result, std::uint32_t contentId,
                             const ZEL::ZELSequence<std::uint32_t>& first,
                             const ZEL::ZELSequence<std::uint32_t>& second) = 0;

protected:
    ~IEntRefInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
