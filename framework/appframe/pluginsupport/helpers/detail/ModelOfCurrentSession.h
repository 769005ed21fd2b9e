// Finds the model of the host's current persistence session.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Fills `model` (releasing what it held) with the current session's model and answers success.
// Answers the generic failure code when the host service cache has no persistence framework
// (model untouched), when there is no session, or when the session has no model; a failed host
// result is handed back unchanged.
ZEL::ZELResult_24_8 getModelOfCurrentSession(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>& model);

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
