/*
 * Asks the host whether engineering-object changes are tracked and whether an undo or redo is
 * among the current commands. The two queries are independent, keep nothing between calls and use
 * different services. Each has its own default for an absent service: tracking counts as on, undo
 * or redo as not running.
 */
#include "Utilities/model/UndoRedoHelper.h"

#include <cstdint>

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMUndoRedoInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

UndoRedoHelper& UndoRedoHelper::operator=(const UndoRedoHelper&) { return *this; }
UndoRedoHelper& UndoRedoHelper::operator=(UndoRedoHelper&&) noexcept { return *this; }

bool UndoRedoHelper::isEOMTracking() {
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMUndoRedoInterface> undoRedo;
    undoRedo = ServiceHelper::getEOMUtility();
    if (!undoRedo) return true;
    // Starts as false, so if the host writes nothing, tracking counts as on.
    bool trackingOff = false;
    bool secondState = false;  // the host's; not read
    undoRedo->getTrackingState(trackingOff, secondState);
    return !trackingOff;
}

bool UndoRedoHelper::isUndoRedoCommand() {
    const ZEL::ZELSmartPointer<appfw::ICmdProcessorInterface> processor =
        appfw::Corvelle::commandProcessor_;
    if (!processor) return false;
    const ZEL::ZELSequence<std::uint32_t> ids = processor->getCommandIds();
    for (const std::uint32_t id : ids) {
        ZEL::ZELSmartPointer<appfw::ICmdCommandInterface> command;
        processor->getCommand(command, id);
        // An id for which the host hands out no command is skipped, and the search goes on with
        // the next.
        if (!command) continue;
        const std::string name = command->getInvocationContext().commandName;
        if (name == "RedoCommand" || name == "UndoCommand") return true;
    }
    return false;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
