// Reads the content items of one content id of an entity-reference object.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntRefContentIteratorInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntRefContentIterator)

    // Writes the next item's two words and answers true; false at the end (words untouched).
    virtual bool next(std::uint32_t& first, std::uint32_t& second) = 0;

protected:
    ~IEntRefContentIteratorInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
