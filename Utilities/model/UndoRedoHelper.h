// Questions about the host's undo and redo: change tracking, and undo or redo among the commands.
#pragma once

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations only; each call asks the host again.
class DROMLA_API UndoRedoHelper {
public:
    // No data to set up or copy (the declared move assignment would otherwise forbid copies).
    UndoRedoHelper() noexcept = default;
    UndoRedoHelper(const UndoRedoHelper& other) noexcept = default;
    // Only returns the object: the class has no data.
    UndoRedoHelper& operator=(const UndoRedoHelper& other);
    // Only returns the object.
    UndoRedoHelper& operator=(UndoRedoHelper&& other) noexcept;

    // False exactly when the engineering-object service "ZEL.EOM.EOMCore" reports tracking off;
    // true without that service. A service without the undo/redo interface raises
    // `ZEL::ZELSystemException_24`.
    static bool isEOMTracking();
    // True when a current command of the command processor is named exactly "UndoCommand" or
    // "RedoCommand" (any provider); false without a processor.
    static bool isUndoRedoCommand();
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
