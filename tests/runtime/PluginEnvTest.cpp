#include "Utilities/runtime/PluginEnv.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/Framework/ZELIConfigurationManagerInterface.h"
#include "fakehost/FakeConfiguration.h"
#include "fakehost/FakeConfigurationManager.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeConfiguration;
using dromla::testing::FakeConfigurationManager;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::plugin::dromla::PluginEnv;

const char* const kManagerKey = "ZEL.Framework.ConfigurationManager";
const icu::UnicodeString kDeliverable(u"ORVO.DromlaPlugin.Deliverable");
const icu::UnicodeString kNonDeliverable(u"ORVO.DromlaPlugin.NonDeliverable");
const icu::UnicodeString kSetting(u"MeshlessSolver");

class PluginEnvTest : public ServiceHostFixture {
protected:
    void SetUp() override {
        ServiceHostFixture::SetUp();
        manager = &make<FakeConfigurationManager>();
        deliverable = &make<FakeConfiguration>("deliverable");
        nonDeliverable = &make<FakeConfiguration>("non-deliverable");
        manager->setConfiguration(kDeliverable, deliverable);
        manager->setConfiguration(kNonDeliverable, nonDeliverable);
        installService(kManagerKey, *manager);
    }

    FakeConfigurationManager* manager = nullptr;
    FakeConfiguration* deliverable = nullptr;
    FakeConfiguration* nonDeliverable = nullptr;
    // Built together with the fixture object, before SetUp installs the manager, so PluginEnv has
    // to find the manager when it is asked and not when it is constructed.
    PluginEnv env;
};

TEST_F(PluginEnvTest, DeliverableValueWinsAndTheSecondConfigurationIsNotAsked) {
    deliverable->setValue(kSetting, u"first");
    nonDeliverable->setValue(kSetting, u"second");
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "first");
    EXPECT_EQ(manager->questions(), (std::vector<icu::UnicodeString>{kDeliverable}));
    ASSERT_EQ(deliverable->questions().size(), 1u);
    EXPECT_EQ(deliverable->questions()[0].settingName, kSetting);
    EXPECT_EQ(deliverable->questions()[0].flags, 0);
}

TEST_F(PluginEnvTest, EmptyDeliverableValueFallsBackToNonDeliverable) {
    deliverable->setValue(kSetting, u"");
    nonDeliverable->setValue(kSetting, u"second");
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "second");
    EXPECT_EQ(manager->questions(),
              (std::vector<icu::UnicodeString>{kDeliverable, kNonDeliverable}));
}

TEST_F(PluginEnvTest, MissingOrFailingFirstConfigurationStillAsksTheSecond) {
    nonDeliverable->setValue(kSetting, u"second");
    manager->setConfiguration(kDeliverable, nullptr);
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "second");

    // A configuration handed out with a failed answer is not read.
    manager->setConfiguration(kDeliverable, deliverable);
    manager->setResultCode(kDeliverable, 2147483647);
    deliverable->setValue(kSetting, u"first");
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "second");
    // The value "first" was there to be read, so the empty list shows that the manager's result
    // code is checked before the configuration is used.
    EXPECT_TRUE(deliverable->questions().empty());
}

// Both configurations exist here but hold no value. The second argument does not act as a default:
// passing "fallback" still gives an empty text, the same as passing none.
TEST_F(PluginEnvTest, SettingInNeitherConfigurationIsEmptyWhateverTheSecondArgument) {
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "");
    EXPECT_EQ(env.getEnvValue(kSetting, "fallback"), "");
    EXPECT_FALSE(env.isEnvExist(kSetting));
    EXPECT_FALSE(env.isEnvSet(kSetting));
}

TEST_F(PluginEnvTest, ValueComesBackAsUtf8Text) {
    deliverable->setValue(kSetting, u"Gr\u00f6\u00dfe");
    // U+00F6 becomes the bytes C3 B6 and U+00DF becomes C3 9F. The literal is split before the
    // last letter because a hex escape takes in as many hex digits as follow, and "e" is one of
    // them.
    EXPECT_EQ(env.getEnvValue(kSetting, ""),
              "Gr\xc3\xb6\xc3\x9f"
              "e");
    EXPECT_TRUE(env.isEnvExist(kSetting));
}

struct BoolRow {
    const char* name;
    const char16_t* value;
    bool set;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BoolRow& row, std::ostream* out) {
    *out << row.name << (row.set ? " is set" : " is not set");
}

class PluginEnvBoolTest : public PluginEnvTest, public ::testing::WithParamInterface<BoolRow> {};

TEST_P(PluginEnvBoolTest, IsEnvSetReadsTheValueAsABool) {
    // The value sits in the second configuration, so these rows also take isEnvSet through the
    // fallback. Existence is separate from truth: "0" and "maybe" exist, yet neither counts as
    // set.
    nonDeliverable->setValue(kSetting, GetParam().value);
    EXPECT_EQ(env.isEnvSet(kSetting), GetParam().set);
    EXPECT_TRUE(env.isEnvExist(kSetting));
}

INSTANTIATE_TEST_SUITE_P(Values, PluginEnvBoolTest,
                         ::testing::Values(BoolRow{"true", u"true", true}, BoolRow{"1", u"1", true},
                                           BoolRow{"yes", u"yes", true},
                                           BoolRow{"false", u"false", false},
                                           BoolRow{"0", u"0", false},
                                           BoolRow{"maybe", u"maybe", false}),
                         [](const ::testing::TestParamInfo<BoolRow>& info) {
                             return std::string("Value_") + info.param.name;
                         });

TEST_F(PluginEnvTest, WithoutConfigurationManagerEverythingIsEmptyOrFalse) {
    provider().removeService(kManagerKey);
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "");
    EXPECT_FALSE(env.isEnvExist(kSetting));
    EXPECT_FALSE(env.isEnvSet(kSetting));
    EXPECT_TRUE(manager->questions().empty());
}

// A manager that is registered but lacks the interface is not treated as absent. The three methods
// each throw in turn, so an earlier failure is not remembered as "no manager".
TEST_F(PluginEnvTest, ManagerServiceWithoutItsInterfaceThrowsFromEveryQuestion) {
    manager->refuseInterface<ZEL::Framework::ZELIConfigurationManagerInterface>(1);
    const std::string text =
        "Cast from interface ZEL.ZELIService to ZEL.Framework.ZELIConfigurationManager failed. "
        "Object does not implement the desired interface.";
    EXPECT_ZEL_SYSTEM_EXCEPTION(env.getEnvValue(kSetting, ""), 2010000001, text);
    EXPECT_ZEL_SYSTEM_EXCEPTION(env.isEnvExist(kSetting), 2010000001, text);
    EXPECT_ZEL_SYSTEM_EXCEPTION(env.isEnvSet(kSetting), 2010000001, text);
}

TEST_F(PluginEnvTest, NothingIsCachedBetweenQuestions) {
    deliverable->setValue(kSetting, u"old");
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "old");
    // Changes the value behind the same env object; a result kept from the first call would still
    // read "old".
    deliverable->setValue(kSetting, u"new");
    EXPECT_EQ(env.getEnvValue(kSetting, ""), "new");
    EXPECT_EQ(deliverable->questions().size(), 2u);
    EXPECT_EQ(deliverable->refCount(), 0) << "every configuration handle went back";
}

}  // namespace
