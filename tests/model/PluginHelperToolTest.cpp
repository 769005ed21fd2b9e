#include "Utilities/model/PluginHelperTool.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/FakeFrameworkAccess.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeFrameworkAccess;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::PluginHelperTool;

// The host's active modes and what the two mode questions answer.
struct ModeCase {
    const char* name;
    std::vector<std::string> modes;
    bool dressUp;
    bool readOnly;
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

class PluginHelperToolModeTest : public ServiceHostFixture,
                                 public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PluginHelperToolModeTest, AModeIsActiveWhenTheHostListsExactlyItsName) {
    auto& access = make<FakeFrameworkAccess>();
    access.setModes(GetParam().modes);
    install(Corvelle::frameworkAccess_, access);
    EXPECT_EQ(PluginHelperTool::isDressUpMode(), GetParam().dressUp);
    EXPECT_EQ(PluginHelperTool::isReadonlyMode(), GetParam().readOnly);
    EXPECT_EQ(access.modeQueries(), 2);
    EXPECT_EQ(access.refCount(), 1) << "only the service cache's own reference is left";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PluginHelperToolModeTest,
    ::testing::Values(ModeCase{"NoMode", {}, false, false},
                      ModeCase{"DressUp", {"DRESSUP_MODE"}, true, false},
                      ModeCase{"ReadOnlyAmongOthers", {"SKETCH", "READ_ONLY_MODEL"}, false, true},
                      ModeCase{"Both", {"READ_ONLY_MODEL", "DRESSUP_MODE"}, true, true},
                      ModeCase{"LowerCase", {"dressup_mode", "read_only_model"}, false, false},
                      ModeCase{"PrefixesAndLongerNames",
                               {"DRESSUP", "READ_ONLY_MODELS", "READ_ONLY_MODE"},
                               false,
                               false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class PluginHelperToolTest : public ServiceHostFixture {};

TEST_F(PluginHelperToolTest, WithoutFrameworkAccessBothModesCountAsActive) {
    EXPECT_TRUE(PluginHelperTool::isDressUpMode());
    EXPECT_TRUE(PluginHelperTool::isReadonlyMode());
}

TEST_F(PluginHelperToolTest, FlushModelOnlyAsksForTheModelFilePath) {
    auto& access = make<FakeFrameworkAccess>();
    std::vector<std::string> calls;
    access.onCall([&calls](const std::string& call) { calls.push_back(call); });
    access.setModelFile(u"C:/models/bracket.kmd");
    installService("orvo.kelda.appfw.AppExecutive", access);
    for (const bool save : {true, false}) PluginHelperTool::flushModel(save);
    access.setModelFilePathResultCode(9);
    PluginHelperTool::flushModel(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"getModelFilePath", "getModelFilePath",
                                               "getModelFilePath"}));
    EXPECT_TRUE(access.sentEvents().empty());
    EXPECT_EQ(access.flushTargetRequests(), 0);
}

TEST_F(PluginHelperToolTest, FlushModelWithoutFrameworkAccessDoesNothingAndARefusalThrows) {
    PluginHelperTool::flushModel(true);
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.AppExecutive"), 1);

    auto& access = make<FakeFrameworkAccess>();
    access.refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1);
    installService("orvo.kelda.appfw.AppExecutive", access);
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::flushModel(false), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.IFrameworkAccess failed. Object does not "
                                "implement the desired interface.");
    EXPECT_EQ(access.modelFilePathQueries(), 0);
}

}  // namespace
