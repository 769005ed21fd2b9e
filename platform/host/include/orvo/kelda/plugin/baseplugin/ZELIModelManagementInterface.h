// The base plug-in's model management: saving the model.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace baseplugin {

class ZELIModelManagementInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_plugin_baseplugin_ZELIModelManagement)

    // Saves the current model to its file; `result` is not ok when nothing was saved.
    virtual void saveModel(ZEL::ZELResult_24_8& result) = 0;

protected:
    ~ZELIModelManagementInterface() = default;
};

}  // namespace baseplugin
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
