#include "Utilities/model/PluginHelperTool.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/FakeDependencyStore.h"
#include "tests/support/FakeEOMCore.h"
#include "tests/support/FakeEOMObject.h"
#include "tests/support/FakeFrameworkAccess.h"
#include "tests/support/FakePersistentObject.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeDependencyStore;
using dromla::testing::FakeEOMCore;
using dromla::testing::FakeEOMObject;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakePersistentObject;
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

class PluginHelperToolWrapTest : public ServiceHostFixture {
protected:
    void SetUp() override {
        ServiceHostFixture::SetUp();
        core = &make<FakeEOMCore>(store);
        persistent = &make<FakePersistentObject>(ZEL::PersistenceFW::CAEData::GUIDDATA{7, 8});
        object = &make<FakeEOMObject>(store, ZEL::PersistenceFW::CAEData::GUIDDATA{7, 8});
        object->setPersistentObject(persistent);
    }

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    persistentHandle() {
        return persistent->handle<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>();
    }

    FakeDependencyStore store;
    FakeEOMCore* core = nullptr;
    FakePersistentObject* persistent = nullptr;
    FakeEOMObject* object = nullptr;
};

TEST_F(PluginHelperToolWrapTest, TheFactoryWrapsThePersistentObjectIntoItsEngineeringObject) {
    installService("ZEL.EOM.EOMCore", *core);
    {
        const auto wrapped = PluginHelperTool::pfwObject2EOMObject(persistentHandle());
        EXPECT_EQ(wrapped.ptr, static_cast<ZEL::EOM::IEOMObjectInterface*>(object));
        EXPECT_EQ(object->refCount(), 1) << "the caller's handle holds the only reference";
    }
    ASSERT_EQ(core->wrapped().size(), 1u);
    EXPECT_EQ(core->wrapped()[0], static_cast<const void*>(persistent));

    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> none;
    EXPECT_TRUE(PluginHelperTool::pfwObject2EOMObject(none).isNull());
}

TEST_F(PluginHelperToolWrapTest, AThrowingWrapGivesANullHandleAndReturnsNormally) {
    installService("ZEL.EOM.EOMCore", *core);
    core->throwOnWrap(true);
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> wrapped;
    EXPECT_NO_THROW(wrapped = PluginHelperTool::pfwObject2EOMObject(persistentHandle()));
    EXPECT_TRUE(wrapped.isNull());
    EXPECT_EQ(core->wrapped().size(), 1u);
}

TEST_F(PluginHelperToolWrapTest, NoCoreGivesNullAndACoreWithoutFactoryThrows) {
    EXPECT_TRUE(PluginHelperTool::pfwObject2EOMObject(persistentHandle()).isNull());

    core->refuseInterface<ZEL::EOM::IEOMObjectFactoryInterface>(1);
    installService("ZEL.EOM.EOMCore", *core);
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::pfwObject2EOMObject(persistentHandle()),
                                2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "ZEL.EOM.IEOMObjectFactory failed. Object does not implement "
                                "the desired interface.");
    EXPECT_TRUE(core->wrapped().empty());
}

}  // namespace
