/*
 * Checks what MessageHandler hands to a fake host: status messages become requests to the GUI
 * executive, plain messages and results go to the framework access, and pop-ups become message
 * boxes. The fixture registers both executives with a service provider and links a table of
 * captions to the application. Single cases then remove, replace or refuse a service to reach the
 * failure paths. Services once found are cached, so a case that takes one away after use has to
 * release the cache before the change shows.
 */
#include "Utilities/runtime/MessageHandler.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/LocalStr.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeGuiExecutive.h"
#include "fakehost/FakePlugin.h"
#include "fakehost/FakeTextTranslationTable.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using orvo::kelda::appfw::Severity;
using orvo::kelda::plugin::dromla::LocalStr;
using orvo::kelda::plugin::dromla::MessageHandler;
using orvo::kelda::plugin::dromla::ServiceHelper;

// Decodes explicitly as UTF-8, since the plain UnicodeString constructor for char text may use the
// platform's default code page. The bytes \xe2\x9c\x93 in a literal thus become a single check
// mark.
icu::UnicodeString u(const char* utf8) { return icu::UnicodeString::fromUTF8(utf8); }

// A host with both executives, and a text table for the pop-up's captions and button.
class MessageHandlerTest : public dromla::testing::ServiceHostFixture {
protected:
    void SetUp() override {
        ServiceHostFixture::SetUp();
        gui = &make<dromla::testing::FakeGuiExecutive>();
        app = &make<dromla::testing::FakeFrameworkAccess>();
        plugin = &make<dromla::testing::FakePlugin>();
        table = &make<dromla::testing::FakeTextTranslationTable>();
        // The captions hang on a chain: the application leads to the plugin and the plugin to the
        // table. It is linked before LocalStr is initialized below.
        app->setPlugin(plugin);
        plugin->setTable(table);
        // The texts differ from their keys, so a caption that shows the bare key instead of its
        // translation fails the comparison.
        table->setText("UITEXT_Debug", u("Debug caption"));
        table->setText("UITEXT_Info", u("Info caption"));
        table->setText("UITEXT_Warning", u("Warning caption"));
        table->setText("UITEXT_Error", u("Error caption"));
        table->setText("UITEXT_OK", u("Okay"));
        installService("orvo.kelda.appfw.GuiExecutive", *gui);
        installService("orvo.kelda.appfw.AppExecutive", *app);
        auto handle = provider().handle<ZEL::Framework::ZELIServiceProviderInterface>();
        LocalStr::initialize(handle);
        // Recorded request variants hold no host objects here, but drop them all the same.
        onTearDown([this] { gui->clearRecords(); });
    }

    // Assigned in SetUp and used by the cases without a null check. The objects are created
    // through the base fixture's make, so nothing here deletes them.
    dromla::testing::FakeGuiExecutive* gui = nullptr;
    dromla::testing::FakeFrameworkAccess* app = nullptr;
    dromla::testing::FakePlugin* plugin = nullptr;
    dromla::testing::FakeTextTranslationTable* table = nullptr;
};

TEST_F(MessageHandlerTest, AStatusMessageIsOneRequestWithMessageThenSeverity) {
    MessageHandler::postStatusMessage(u("Meshing done \xe2\x9c\x93"), Severity::Warning);

    const auto requests = gui->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "ORVO.DromlaPlugin.ShowStatusMessage");

    // The request carries its arguments packed into one value, which has to be unpacked before
    // names and order can be checked.
    orvo::kelda::appfw::CmdParameters parameters;
    ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(requests[0].parameters, parameters));
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].name, "message");
    icu::UnicodeString message;
    ASSERT_TRUE(ZEL::readUStringAny(parameters[0].value, message));
    EXPECT_EQ(message, u("Meshing done \xe2\x9c\x93"));
    EXPECT_EQ(parameters[1].name, "severity");
    // Starts at a value that differs from the expected one, so a read that stores nothing cannot
    // pass for a result.
    std::int32_t severity = -1;
    ASSERT_TRUE(ZEL::readInt32Any(parameters[1].value, severity));
    // The severity travels as its number, and Severity::Warning arrives as 2.
    EXPECT_EQ(severity, 2);
    // The executive was found once and is held only by the service cache.
    EXPECT_EQ(gui->refCount(), 1);
}

// Covers two ways of having no GUI executive: nothing is registered under the key, or something is
// registered that is not one.
TEST_F(MessageHandlerTest, AStatusMessageWithoutAGuiExecutiveSendsNothing) {
    provider().removeService("orvo.kelda.appfw.GuiExecutive");
    MessageHandler::postStatusMessage(u("lost"), Severity::Info);

    // Offers just the general service interface, so it is found under the key but cannot be cast
    // to a GUI executive.
    auto& notAGui = make<dromla::testing::FakeHostObject<ZEL::ZELIServiceInterface>>("not a gui");
    installService("orvo.kelda.appfw.GuiExecutive", notAGui);
    MessageHandler::postStatusMessage(u("lost"), Severity::Info);  // the cast does not throw
    EXPECT_TRUE(gui->requests().empty());
}

TEST_F(MessageHandlerTest, ShowMessageGoesToTheHostCachesFrameworkAccessWhateverTheFlag) {
    // showMessage takes its target from this slot and not from the service provider, where the
    // same object is already registered.
    install(orvo::kelda::appfw::Corvelle::frameworkAccess_, *app);
    MessageHandler::showMessage(u("Saved"), Severity::Info, true);
    MessageHandler::showMessage(u("Saved"), Severity::Info, false);

    const auto shown = app->shownMessages();
    // Both calls have to arrive and leave equal records, whichever flag was passed.
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& message : shown) {
        EXPECT_EQ(message.message, u("Saved"));
        EXPECT_EQ(message.severity, Severity::Info);
    }
}

TEST_F(MessageHandlerTest, ShowMessageOfAResultPassesResultSeverityAndFlag) {
    install(orvo::kelda::appfw::Corvelle::frameworkAccess_, *app);
    // A failure code together with a parameter makes it visible that the whole result is passed on
    // and not just its code.
    ZEL::ZELResult_24_8 result(ZEL::ZELResult_24_8::kGenericFailure);
    result.addParam("Command not exist.");
    MessageHandler::showMessage(result, Severity::Error, true);

    const auto shown = app->shownResults();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].code, ZEL::ZELResult_24_8::kGenericFailure);
    EXPECT_EQ(shown[0].params, std::vector<std::string>{"Command not exist."});
    EXPECT_EQ(shown[0].severity, Severity::Error);
    EXPECT_TRUE(shown[0].flag);
}

// The application is registered with the provider here, but the framework access slot is left
// unset. Silence therefore also shows that showMessage does not fall back to the provider.
TEST_F(MessageHandlerTest, ShowMessageWithoutFrameworkAccessDoesNothing) {
    MessageHandler::showMessage(u("nobody listens"), Severity::Info, true);
    MessageHandler::showMessage(ZEL::ZELResult_24_8(), Severity::Info, true);
    EXPECT_TRUE(app->shownMessages().empty());
    EXPECT_TRUE(app->shownResults().empty());
}

// An empty text counts as not given and is replaced by a localized one. Caption and button are
// decided separately: giving "Close" leaves the caption localized, and giving "Mesh check" leaves
// the button at "Okay".
TEST_F(MessageHandlerTest, PopUpCaptionsAndButtonTextsAreLocalizedUnlessGiven) {
    struct Case {
        const char* name;
        Severity severity;
        const char* okText;
        const char* caption;
        const char* expectedCaption;
        const char* expectedButton;
    };
    // The last row casts a number that has no caption key. The caption then stays empty, but the
    // box is still shown with its localized button.
    const Case cases[] = {
        {"debug", Severity::Debug, "", "", "Debug caption", "Okay"},
        {"info", Severity::Info, "", "", "Info caption", "Okay"},
        {"warning", Severity::Warning, "", "", "Warning caption", "Okay"},
        {"error", Severity::Error, "", "", "Error caption", "Okay"},
        {"own button", Severity::Info, "Close", "", "Info caption", "Close"},
        {"own caption", Severity::Error, "", "Mesh check", "Mesh check", "Okay"},
        {"severity without caption key", static_cast<Severity>(7), "", "", "", "Okay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the boxes of earlier rows would add up and the expected count of one would
        // fail from the second row on.
        gui->clearRecords();
        const ZEL::ZELResult_24_8 result = MessageHandler::showPopMessage(
            u("Body"), c.severity, u(c.okText), u("Details"), u(c.caption));
        EXPECT_EQ(result.code, 0);
        const auto boxes = gui->messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, u(c.expectedCaption));
        EXPECT_EQ(boxes[0].message, u("Body"));
        EXPECT_EQ(boxes[0].buttonText, u(c.expectedButton));
        // The details text is handed over twice, so both extra fields must hold it.
        EXPECT_EQ(boxes[0].extraText, u("Details"));
        EXPECT_EQ(boxes[0].extraText2, u("Details"));
        EXPECT_TRUE(boxes[0].flag);
    }
}

TEST_F(MessageHandlerTest, AGivenCaptionStillLooksUpTheSeverityCaption) {
    MessageHandler::showPopMessage(u("Body"), Severity::Warning, u("Close"), u(""), u("Own"));
    // The list shows an asymmetry: the given "Close" spares the lookup of UITEXT_OK, while the
    // caption is looked up before the given one replaces it.
    EXPECT_EQ(table->keyRequests(), std::vector<std::string>{"UITEXT_Warning"});
}

TEST_F(MessageHandlerTest, ThePopUpAnswersTheMessageBoxResult) {
    // Any value other than the default 0 would do; it shows that the code of the box is passed
    // through unchanged.
    gui->setMessageBoxCode(4);
    EXPECT_EQ(MessageHandler::showPopMessage(u("Body"), Severity::Info, u(""), u(""), u("")).code,
              4);
}

TEST_F(MessageHandlerTest, ANonInteractiveApplicationGetsSuccessWithoutAMessageBox) {
    app->setNonInteractive(true);
    const ZEL::ZELResult_24_8 result =
        MessageHandler::showPopMessage(u("Body"), Severity::Error, u(""), u(""), u(""));
    EXPECT_EQ(result.code, 0);
    EXPECT_FALSE(result.hasData());
    EXPECT_TRUE(gui->messageBoxes().empty());
    // The application is asked exactly once for a pop-up.
    EXPECT_EQ(app->nonInteractiveQueries(), 1);

    // Success all the same when there is no GUI executive to show a box on.
    provider().removeService("orvo.kelda.appfw.GuiExecutive");
    // Drops the cached services; otherwise the removed GUI executive could still be answered from
    // the cache.
    ServiceHelper::releaseServices();
    // The application is still non-interactive, and that answer takes precedence over the missing
    // GUI executive, which would otherwise be a failure.
    EXPECT_EQ(MessageHandler::showPopMessage(u("Body"), Severity::Error, u(""), u(""), u("")).code,
              0);
}

TEST_F(MessageHandlerTest, APopUpWithoutAnExecutiveIsAFailureWithoutData) {
    const char* const missing[] = {"orvo.kelda.appfw.GuiExecutive",
                                   "orvo.kelda.appfw.AppExecutive"};
    for (const char* key : missing) {
        SCOPED_TRACE(key);
        // Both are registered again in each pass, because the previous pass removed one of them.
        // That way exactly one is missing at a time.
        installService("orvo.kelda.appfw.GuiExecutive", *gui);
        installService("orvo.kelda.appfw.AppExecutive", *app);
        provider().removeService(key);
        // Forces a new lookup, so that the pass sees the registrations made just above and not
        // services cached before.
        ServiceHelper::releaseServices();

        const ZEL::ZELResult_24_8 result =
            MessageHandler::showPopMessage(u("Body"), Severity::Info, u(""), u(""), u(""));
        // A missing application executive is a failure too, not taken as a non-interactive
        // application, which would give success.
        EXPECT_EQ(result.code, ZEL::ZELResult_24_8::kGenericFailure);
        EXPECT_FALSE(result.hasData());
        EXPECT_TRUE(gui->messageBoxes().empty());
    }
}

TEST_F(MessageHandlerTest, AnExecutiveOfAnotherKindRaisesTheCastError) {
    // Forgets the keys requested during set-up, so that the list checked below holds just those of
    // the pop-up.
    provider().clearRequests();
    // The service is still registered and found, but refuses its own interface. A pop-up reports
    // this as an exception, whereas a status message ignores a failed cast.
    app->refuseInterface<orvo::kelda::appfw::ZELIAppExecutiveInterface>(1);
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        MessageHandler::showPopMessage(u("Body"), Severity::Info, u(""), u(""), u("")), 2010000001,
        "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.ZELIAppExecutive failed. Object "
        "does not implement the desired interface.");
    // The texts come first, then the GUI executive, then the application executive.
    EXPECT_EQ(table->keyRequests(), (std::vector<std::string>{"UITEXT_Info", "UITEXT_OK"}));
    // Both keys are present, so the GUI executive had already been looked up when the cast of the
    // application executive failed.
    EXPECT_EQ(provider().requestedKeys(),
              (std::vector<std::string>{"orvo.kelda.appfw.GuiExecutive",
                                        "orvo.kelda.appfw.AppExecutive"}));

    // Now the GUI executive refuses its interface as well, and the error names that interface
    // instead of the application's.
    gui->refuseInterface<orvo::kelda::appfw::ZELIGuiExecutiveInterface>(1);
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        MessageHandler::showPopMessage(u("Body"), Severity::Info, u(""), u(""), u("")), 2010000001,
        "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.ZELIGuiExecutive failed. Object "
        "does not implement the desired interface.");
    // Both exceptions are raised before any box is shown, so neither attempt leaves a record.
    EXPECT_TRUE(gui->messageBoxes().empty());
}

}  // namespace
