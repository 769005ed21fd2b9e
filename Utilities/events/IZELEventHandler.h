// The interface the plug-in implements to receive host events from the event dispatcher.
#pragma once

#include <cstdint>

#include "framework/DromlaExport.h"
#include "framework/zel/ZELEvent.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Registered with EventHandler by plain pointer: the library never creates, copies, owns or
// deletes a handler, and identifies it by its address.
class DROMLA_API IZELEventHandler {
public:
    // Receives one event of a domain the handler is registered for; exceptions reach the
    // caller of EventHandler::handleEvent and stop that event's dispatch.
    virtual void handleEvent(std::int64_t domainId, const ZEL::Framework::ZELEvent& event) = 0;

    virtual ~IZELEventHandler() = default;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
