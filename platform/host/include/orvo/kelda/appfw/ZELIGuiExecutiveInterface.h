// The host's GUI executive: named requests, the message box, the GUI event channel.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELIGuiExecutiveInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELIGuiExecutive)

    // Runs the named request with its parameters; the host decides where and when. `answer`
    // receives what the request gives back.
    virtual void executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                                const ZEL::ZELAny_24_8& parameters) = 0;
    // Shows a modal message box; the result says how the user closed it.
    virtual void showMessageBox(ZEL::ZELResult_24_8& result, const icu::UnicodeString& caption,
                                const icu::UnicodeString& message, const icu::UnicodeString& buttonText,
                                const icu::UnicodeString& extraText, const icu::UnicodeString& extraText2,
                                bool flag) = 0;
    // The id of the GUI's event channel.
    virtual std::int64_t getGUIChannelId() = 0;

protected:
    ~ZELIGuiExecutiveInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
