/*
 * Carries texts and results to the user over three host routes: a named status request on the GUI
 * executive, the framework access held by Corvelle, and a message box. The status and pop-up
 * operations fetch their executives from ServiceHelper on each call, so repeated calls are served
 * from its cache. Nothing is stored between calls. Only the pop-up hands a host result back; the
 * other operations drop theirs.
 */
#include "Utilities/runtime/MessageHandler.h"

#include <cstdint>
#include <string>

#include "Utilities/runtime/DataBunch.h"
#include "Utilities/runtime/LocalStr.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ZELIAppExecutiveInterface.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

const char* const kProviderName = "ORVO.DromlaPlugin";
// The leading dot joins this to the provider name, so the request sent is
// "ORVO.DromlaPlugin.ShowStatusMessage".
const char* const kStatusRequest = ".ShowStatusMessage";

// Caption keys by severity value; only these four rows exist.
const char* const kCaptionKeys[] = {"UITEXT_Debug", "UITEXT_Info", "UITEXT_Warning",
                                    "UITEXT_Error"};

icu::UnicodeString captionOf(appfw::Severity severity) {
    // The enum is cast to a signed integer so that one range test guards the array access below: 2
    // picks UITEXT_Warning, while -1 or 4 would read outside the four rows and returns empty text
    // instead. A new caption row needs the upper bound raised with it.
    const std::int32_t value = static_cast<std::int32_t>(severity);
    // Severities without a caption key get no caption of their own.
    if (value < 0 || value > 3) return icu::UnicodeString();
    return LocalStr(std::string(kCaptionKeys[value]), "").getUStr();
}

}  // namespace

MessageHandler::MessageHandler() = default;
MessageHandler::~MessageHandler() = default;

MessageHandler& MessageHandler::operator=(const MessageHandler&) { return *this; }

void MessageHandler::postStatusMessage(const icu::UnicodeString& message,
                                       appfw::Severity severity) {
    ZEL::ZELIService service = ServiceHelper::getGuiExeutive();
    ZEL::ZELSmartPointer<appfw::ZELIGuiExecutiveInterface> gui;
    gui.castFrom(service.ptr, false);
    if (gui.isNull()) return;

    // The severity travels as a plain 32-bit number, so the receiver of the request needs no
    // knowledge of the enum type.
    const DataBunch payload{
        {"severity", ZEL::ZELAny_24_8(static_cast<std::int32_t>(severity))},
        {"message", ZEL::makeUStringAny(message)},
    };
    ZEL::ZELAny_24_8 answer;
    gui->executeRequest(answer, std::string(kProviderName) + kStatusRequest, payload.toZELAny());
}

void MessageHandler::showMessage(const ZEL::ZELResult_24_8& result, appfw::Severity severity,
                                 bool flag) {
    // This handle is Corvelle's own and not the one ServiceHelper caches, so
    // ServiceHelper::releaseServices has no influence on it. It must be tested on each call
    // because it is dereferenced right after.
    if (appfw::Corvelle::frameworkAccess_.isNull()) return;
    ZEL::ZELResult_24_8 shown;
    appfw::Corvelle::frameworkAccess_->showResult(shown, result, severity, flag);
}

void MessageHandler::showMessage(const icu::UnicodeString& message, appfw::Severity severity,
                                 bool /*flag*/) {
    if (appfw::Corvelle::frameworkAccess_.isNull()) return;
    ZEL::ZELResult_24_8 shown;
    appfw::Corvelle::frameworkAccess_->showMessage(shown, message, severity);
}

ZEL::ZELResult_24_8 MessageHandler::showPopMessage(const icu::UnicodeString& message,
                                                   appfw::Severity severity,
                                                   const icu::UnicodeString& okText,
                                                   const icu::UnicodeString& extraText,
                                                   const icu::UnicodeString& caption) {
    // The severity's caption is only the default and a non-empty argument replaces it. With
    // severity 2 and an empty caption the box gets the text for UITEXT_Warning; with severity 7
    // and an empty caption it stays without one.
    icu::UnicodeString boxCaption = captionOf(severity);
    if (!caption.isEmpty()) boxCaption = caption;
    icu::UnicodeString buttonText = okText;
    if (buttonText.isEmpty()) buttonText = LocalStr(std::string("UITEXT_OK"), "").getUStr();
    const icu::UnicodeString extra = extraText;
    const icu::UnicodeString extra2 = extraText;

    ZEL::ZELSmartPointer<appfw::ZELIGuiExecutiveInterface> gui;
    // Both casts run before any test, so a service that refuses its interface throws even when the
    // application is non-interactive.
    gui = ServiceHelper::getGuiExeutive();
    ZEL::ZELSmartPointer<appfw::ZELIAppExecutiveInterface> app;
    app = ServiceHelper::getFrameworkAccess();

    // This test has to precede the check for missing executives: a non-interactive run without a
    // GUI executive answers 0 here, where the next check would report a failure. A missing
    // application executive cannot be asked, so it falls through to that failure.
    if (!app.isNull() && app->isNonInteractive()) return ZEL::ZELResult_24_8(0);
    // No pop-up can be shown without both executives: that is a failure, not a silent success.
    if (app.isNull() || gui.isNull())
        return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);

    ZEL::ZELResult_24_8 result;
    gui->showMessageBox(result, boxCaption, message, buttonText, extra, extra2, true);
    return result;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
