// Telling the user something: status messages, shown messages and results, pop-up messages.
#pragma once

#include <unicode/unistr.h>

#include "ZEL/ZELResult_24_8.h"
#include "framework/DromlaExport.h"
#include "orvo/kelda/appfw/Severity.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations only; they hold no host object past the call. A missing host service makes
// the status and show operations do nothing; the pop-up answers the generic failure code for a
// missing executive. The pop-up's casts throw `ZEL::ZELSystemException_24` for a service that
// does not implement its interface.
class DROMLA_API MessageHandler {
public:
    // Does nothing.
    MessageHandler& operator=(const MessageHandler& other);

    // Posts the message and severity to the GUI executive as a status request; nothing is sent
    // when there is no GUI executive. The host's answer is dropped.
    static void postStatusMessage(const icu::UnicodeString& message,
                                  orvo::kelda::appfw::Severity severity);
    // Shows the result through the host service cache's framework access; nothing without it.
    static void showMessage(const ZEL::ZELResult_24_8& result,
                            orvo::kelda::appfw::Severity severity, bool flag);
    // Shows the message through the host service cache's framework access; nothing without it.
    // The flag has no effect.
    static void showMessage(const icu::UnicodeString& message,
                            orvo::kelda::appfw::Severity severity, bool flag);
    // Shows a message box and answers its result; success without a box when the application
    // runs non-interactively; the generic failure code without data when an executive is
    // missing. Empty caption and button texts are replaced by localized ones.
    static ZEL::ZELResult_24_8 showPopMessage(const icu::UnicodeString& message,
                                              orvo::kelda::appfw::Severity severity,
                                              const icu::UnicodeString& okText,
                                              const icu::UnicodeString& extraText,
                                              const icu::UnicodeString& caption);

private:
    MessageHandler();
    ~MessageHandler();
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
