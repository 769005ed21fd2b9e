/*
 * Checks LocalStr, a text that is looked up in a translation table by number or key and falls back
 * to a default. LocalStr::initialize walks from the service provider to the table and keeps the
 * handles for all later texts, so a test decides by calling it, or not, whether a table is in
 * reach. The fixture builds that chain from fakes that record requests and count references. With
 * these records the tests fix when a text is asked for, when a kept one is reused, and which
 * handles stay held.
 */
#include "Utilities/runtime/LocalStr.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakePlugin.h"
#include "fakehost/FakeTextTranslationTable.h"
#include "framework/appframe/pluginsupport/helpers/MessageHelper.h"
#include "framework/zel/ZELAnyValues.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using orvo::kelda::plugin::dromla::LocalStr;

icu::UnicodeString u(const char* utf8) { return icu::UnicodeString::fromUTF8(utf8); }

ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> nullProvider() { return {}; }

// The host road to the plug-in's table: provider -> application executive (framework access)
// -> plug-in record "ORVO.DromlaPlugin" -> text translation table.
class LocalStrTest : public dromla::testing::ServiceHostFixture {
protected:
    // Links the fakes into a complete chain but doesn't call initialize, so that a test can add
    // texts first or check the state without a table.
    void SetUp() override {
        ServiceHostFixture::SetUp();
        framework = &make<dromla::testing::FakeFrameworkAccess>();
        plugin = &make<dromla::testing::FakePlugin>(41);
        table = &make<dromla::testing::FakeTextTranslationTable>();
        framework->setPlugin(plugin);
        plugin->setTable(table);
        installService("orvo.kelda.appfw.AppExecutive", *framework);
    }

    // The handle is local and gone on return, so reference counts taken afterwards show only what
    // the library keeps.
    void initialize() {
        auto handle = provider().handle<ZEL::Framework::ZELIServiceProviderInterface>();
        LocalStr::initialize(handle);
    }

    dromla::testing::FakeFrameworkAccess* framework = nullptr;
    dromla::testing::FakePlugin* plugin = nullptr;
    dromla::testing::FakeTextTranslationTable* table = nullptr;
};

TEST_F(LocalStrTest, WithoutATableEveryTextIsItsDefault) {
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the e
    // would be read as part of \x9f.
    LocalStr numbered(12,
                      "Gr\xc3\xb6\xc3\x9f"
                      "e");
    EXPECT_EQ(numbered.getUStr(), u("Gr\xc3\xb6\xc3\x9f"
                                    "e"));
    EXPECT_EQ(numbered.getStr(),
              "Gr\xc3\xb6\xc3\x9f"
              "e");
    EXPECT_EQ(numbered.getWStr(), L"Gr\u00f6\u00dfe");

    LocalStr keyed(std::string("UITEXT_Info"), "Info");
    EXPECT_EQ(keyed.getUStr(), u("Info"));
    // The fixture has a table, but without initialize it must not be asked.
    EXPECT_EQ(table->requestCount(), 0);
}

TEST_F(LocalStrTest, InitializeFindsThePluginsTableThroughTheHost) {
    initialize();
    EXPECT_EQ(provider().requestedKeys(),
              std::vector<std::string>{"orvo.kelda.appfw.AppExecutive"});
    EXPECT_EQ(provider().requestedQualifiers(), std::vector<std::string>{""});
    EXPECT_EQ(framework->pluginRequests(), std::vector<std::string>{"ORVO.DromlaPlugin"});
    EXPECT_EQ(plugin->numberQueries(), 1);
    EXPECT_EQ(plugin->tableQueries(), 1);
    // The helper keeps one reference to each; nothing else is held.
    EXPECT_EQ(framework->refCount(), 1);
    EXPECT_EQ(plugin->refCount(), 1);
    EXPECT_EQ(table->refCount(), 1);

    // Replacing a handle must release the old one. A missing release would leave the counts at 2.
    initialize();  // asked again, handles replaced without a leak
    EXPECT_EQ(plugin->tableQueries(), 2);
    EXPECT_EQ(framework->refCount(), 1);
    EXPECT_EQ(plugin->refCount(), 1);
    EXPECT_EQ(table->refCount(), 1);
}

// Four reads through three getters cost one request, so the getters share one kept text and differ
// only in the encoding they return. The request carries no arguments.
TEST_F(LocalStrTest, ATextFoundInTheTableIsAskedOnceHoweverOftenItIsRead) {
    table->setText("UITEXT_Warning", u("Warnung"));
    initialize();
    LocalStr text(std::string("UITEXT_Warning"), "Warning");
    EXPECT_EQ(text.getUStr(), u("Warnung"));
    EXPECT_EQ(text.getUStr(), u("Warnung"));
    EXPECT_EQ(text.getStr(), "Warnung");
    EXPECT_EQ(text.getWStr(), L"Warnung");
    EXPECT_EQ(table->keyRequests(), std::vector<std::string>{"UITEXT_Warning"});
    EXPECT_EQ(table->argumentCounts(), std::vector<std::size_t>{0});

    LocalStr copy(text);  // a resolved copy does not ask again
    EXPECT_EQ(copy.getUStr(), u("Warnung"));
    EXPECT_EQ(table->requestCount(), 1);
}

// An empty text can't be told from one not yet looked up, so nothing counts as kept: three reads
// make three requests.
TEST_F(LocalStrTest, AnEmptyResultWithAnEmptyDefaultIsAskedAgainEveryTime) {
    initialize();
    LocalStr text(std::string("UITEXT_Missing"), "");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(text.getUStr().isEmpty());
    EXPECT_EQ(table->requestCount(), 3);
}

// The default is kept like a found text, so the second read makes no further request, in contrast
// to an empty default.
TEST_F(LocalStrTest, AKeyWithoutEntryFallsBackToItsDefault) {
    initialize();
    LocalStr text(std::string("UITEXT_Missing"), "Fallback");
    EXPECT_EQ(text.getUStr(), u("Fallback"));
    EXPECT_EQ(text.getUStr(), u("Fallback"));
    EXPECT_EQ(table->requestCount(), 1);
}

// The table holds a text for the number 12, the key "12" and the empty key. A lookup that mixed
// the two roads would return one of the wrong texts, and the request lists show which road was
// taken.
TEST_F(LocalStrTest, ANumberResolvesThroughNumberedTextsOnlyAndAKeyThroughKeyedOnly) {
    table->setText(12, u("by number"));
    table->setText("", u("by empty key"));
    table->setText("12", u("by key"));
    initialize();

    LocalStr numbered(12, "default");
    EXPECT_EQ(numbered.getUStr(), u("by number"));
    EXPECT_EQ(table->numberRequests(), std::vector<std::int32_t>{12});
    EXPECT_TRUE(table->keyRequests().empty());

    LocalStr keyed(std::string("12"), "default");
    EXPECT_EQ(keyed.getUStr(), u("by key"));
    EXPECT_EQ(table->numberRequests(), std::vector<std::int32_t>{12});
    EXPECT_EQ(table->keyRequests(), std::vector<std::string>{"12"});
}

TEST_F(LocalStrTest, FormatReplacesAKeptTextAndIsKeptItself) {
    table->setText("UITEXT_Count", u("{0} items in {1}"));
    initialize();
    LocalStr text(std::string("UITEXT_Count"), "");
    EXPECT_EQ(text.getUStr(), u("{0} items in {1}"));

    ZEL::ZELSequence<ZEL::ZELAny_24_8> args{ZEL::ZELAny_24_8(3), ZEL::makeStringAny("Study 1")};
    // Formatting has to ask the table again although a text is already kept, because the arguments
    // go with the request. The counts 0 and 2 stand for the plain read and the format call; the
    // last read adds none, as the formatted text is now the kept one.
    EXPECT_EQ(text.format(args).getUStr(), u("3 items in Study 1"));
    EXPECT_EQ(text.getUStr(), u("3 items in Study 1"));
    EXPECT_EQ(table->argumentCounts(), (std::vector<std::size_t>{0, 2}));
}

TEST_F(LocalStrTest, ANumberWithoutTableEntryFallsBackToTheDefaultNotToAKey) {
    // The entry under the empty key is bait: a numbered text has no key, so falling back to a
    // keyed lookup would find it.
    table->setText("", u("by empty key"));
    initialize();
    LocalStr numbered(404, "default");
    EXPECT_EQ(numbered.getUStr(), u("default"));
    EXPECT_EQ(table->numberRequests(), std::vector<std::int32_t>{404});
    EXPECT_TRUE(table->keyRequests().empty());
}

// Runs two failed lookups after a good initialize. In the first the service is gone; in the second
// a handle arrives together with a failure code, and the code must win. Both times the earlier
// framework access stays in use.
TEST_F(LocalStrTest, AnInitializeThatFindsNoExecutiveKeepsTheHandlesItHad) {
    struct Case {
        const char* name;
        bool served;  // false: the executive is gone; true: served under a failure code
    };
    const Case cases[] = {{"executive gone", false}, {"lookup fails with a handle", true}};
    auto& other = make<dromla::testing::FakeFrameworkAccess>("other executive");
    table->setText("UITEXT_Info", u("Information"));
    initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.served) {
            installService("orvo.kelda.appfw.AppExecutive", other);
            provider().setResultCode("orvo.kelda.appfw.AppExecutive",
                                     ZEL::ZELResult_24_8::kGenericFailure);
        } else {
            provider().removeService("orvo.kelda.appfw.AppExecutive");
        }
        // The fake's request list grows across the cases, so each case compares with its own
        // starting count.
        const std::size_t pluginQuestions = framework->pluginRequests().size();
        initialize();
        // The previous framework access is asked again for the plug-in record.
        EXPECT_EQ(framework->pluginRequests().size(), pluginQuestions + 1);
        EXPECT_EQ(framework->refCount(), 1);
        EXPECT_EQ(plugin->refCount(), 1);
        EXPECT_EQ(table->refCount(), 1);
        EXPECT_EQ(LocalStr(std::string("UITEXT_Info"), "Info").getUStr(), u("Information"));
        EXPECT_TRUE(other.pluginRequests().empty());
        // The handle that came with the failure code must be released, not just ignored.
        EXPECT_EQ(other.refCount(), 0);
    }
}

TEST_F(LocalStrTest, ANullProviderAfterwardsReleasesTheProviderButKeepsTheTable) {
    table->setText("UITEXT_Info", u("Information"));
    // The provider already has references from elsewhere, so the test measures against this
    // baseline: one more after initialize, and back to it after the null provider.
    const int libraryReferences = provider().refCount();  // the service lookup's own handles
    initialize();
    EXPECT_EQ(provider().refCount(), libraryReferences + 1);

    auto none = nullProvider();
    LocalStr::initialize(none);
    EXPECT_EQ(provider().refCount(), libraryReferences);
    EXPECT_EQ(LocalStr(std::string("UITEXT_Info"), "Info").getUStr(), u("Information"));
    // Still one request, so the second initialize looked nothing up and the text came from the
    // table found before.
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.AppExecutive"), 1);
}

TEST_F(LocalStrTest, TheMessageHelperWithoutATableAnswersFailureAndLeavesTheText) {
    orvo::kelda::appfw::MessageHelper helper;
    const ZEL::ZELSequence<ZEL::ZELAny_24_8> args;
    // Both outputs start with a marker text, to prove that a failed call doesn't write to them,
    // neither by key nor by number.
    icu::UnicodeString byKey = u("untouched");
    icu::UnicodeString byNumber = u("untouched");
    const ZEL::ZELResult_24_8 keyed = helper.getMessage(std::string("UITEXT_Info"), args, byKey);
    const ZEL::ZELResult_24_8 numbered = helper.getMessage(12, args, byNumber);
    EXPECT_EQ(keyed.code, ZEL::ZELResult_24_8::kGenericFailure);
    EXPECT_EQ(numbered.code, ZEL::ZELResult_24_8::kGenericFailure);
    EXPECT_FALSE(keyed.hasData());
    EXPECT_FALSE(numbered.hasData());
    EXPECT_EQ(byKey, u("untouched"));
    EXPECT_EQ(byNumber, u("untouched"));
}

// The executive is found but refuses the interface that leads to the plug-in. The table does hold
// "Information", so the answer "Info" shows it was not reached.
TEST_F(LocalStrTest, AnApplicationExecutiveWithoutFrameworkAccessLeavesTheDefaults) {
    framework->refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1);
    table->setText("UITEXT_Info", u("Information"));
    initialize();
    EXPECT_EQ(LocalStr(std::string("UITEXT_Info"), "Info").getUStr(), u("Info"));
    EXPECT_TRUE(framework->pluginRequests().empty());
}

TEST_F(LocalStrTest, ANullProviderAsksNothing) {
    auto none = nullProvider();
    LocalStr::initialize(none);
    EXPECT_EQ(LocalStr(5, "five").getUStr(), u("five"));
    EXPECT_TRUE(provider().requestedKeys().empty());
}

// The source is moved before its first read, so the target does its own lookup. Reading the source
// then asks for the empty key and finds an empty default, which accounts for the second recorded
// request.
TEST_F(LocalStrTest, MovingLeavesTheSourcesKeyAndDefaultEmpty) {
    initialize();
    LocalStr source(std::string("UITEXT_Missing"), "Fallback");
    LocalStr target(std::move(source));
    EXPECT_EQ(target.getUStr(), u("Fallback"));
    // NOLINTNEXTLINE(bugprone-use-after-move): a move promises the empty key and default
    EXPECT_TRUE(source.getUStr().isEmpty());
    EXPECT_EQ(table->keyRequests(), (std::vector<std::string>{"UITEXT_Missing", ""}));
}

}  // namespace
