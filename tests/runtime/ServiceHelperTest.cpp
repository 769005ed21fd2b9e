/*
 * Checks how the static ServiceHelper finds and keeps host services, using fakes in place of the
 * host. A test puts a fake behind a provider key or into a Corvelle handle, calls getters, then
 * compares the returned pointer, the provider's request log and the fakes' reference counts. Keyed
 * getters store what the provider hands them. The trash bin, viewport and current model are
 * instead reached step by step through other objects, and two more getters copy Corvelle handles
 * without a lookup. The cache is shared by the whole process, so the order of installing, calling
 * and releasing decides what each count means.
 */
#include "Utilities/runtime/ServiceHelper.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "ZEL/ZELSystemException_24.h"
#include "fakehost/FakeEntRefContainerFactory.h"
#include "fakehost/FakeModel.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistenceSession.h"
#include "fakehost/FakeShellEntities.h"
#include "fakehost/FakeTrashBin.h"
#include "fakehost/FakeTrashBinFactory.h"
#include "fakehost/FakeViewportManager.h"
#include "framework/zel/UndoRedoFWException.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerFactoryInterface.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"
#include "orvo/kelda/plugin/shell/IViewportInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeHostObject;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::plugin::dromla::ServiceHelper;

using PlainService = FakeHostObject<ZEL::ZELIServiceInterface>;

// Only handed out here, never asked to make a broker.
class IdleBrokerFactory
    : public FakeHostObject<orvo::kelda::appfw::ZELITransactionBrokerFactoryInterface> {
public:
    // Sets a failure code and leaves the output handle untouched, so a call made by mistake would
    // yield no broker.
    void createBroker(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITransactionBrokerInterface>*) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
};
using Getter = ZEL::ZELIService (*)();

// Ties a getter to the exact key it has to send to the provider. The name serves only to label a
// failing row.
struct KeyedGetter {
    const char* name;
    Getter getter;
    const char* key;
};

// Keys are not unique here: two getters use orvo.kelda.appfw.AppExecutive and three use
// ZEL.EOM.EOMCore. A test that loops over the rows and expects a request from each one has to
// empty the cache in between. getTrashbin and getViewport have no row, because they return an
// object reached through a service and not the service stored under the key.
const KeyedGetter kKeyedGetters[] = {
    {"getAppExecutive", &ServiceHelper::getAppExecutive, "orvo.kelda.appfw.AppExecutive"},
    {"getFrameworkAccess", &ServiceHelper::getFrameworkAccess, "orvo.kelda.appfw.AppExecutive"},
    {"getAppFWUnitsService", &ServiceHelper::getAppFWUnitsService, "orvo.kelda.appfw.Units"},
    {"getBaseCommonService", &ServiceHelper::getBaseCommonService,
     "orvo.kelda.plugin.baseplugin.BaseCommonService"},
    {"getConfigurationManager", &ServiceHelper::getConfigurationManager,
     "ZEL.Framework.ConfigurationManager"},
    {"getDisplayDataManager", &ServiceHelper::getDisplayDataManager,
     "orvo.kelda.ddm.Display3DDataManager"},
    {"getEOMDependencyMgr", &ServiceHelper::getEOMDependencyMgr, "ZEL.EOM.EOMCore"},
    {"getEOMObjectFactory", &ServiceHelper::getEOMObjectFactory, "ZEL.EOM.EOMCore"},
    {"getEOMUtility", &ServiceHelper::getEOMUtility, "ZEL.EOM.EOMCore"},
    {"getFEMEntities", &ServiceHelper::getFEMEntities, "orvo.kelda.plugin.fem.FEMEntities"},
    {"getGuiExeutive", &ServiceHelper::getGuiExeutive, "orvo.kelda.appfw.GuiExecutive"},
    {"getMDPManager", &ServiceHelper::getMDPManager, "orvo.kelda.plugin.motion.MDPManager"},
    {"getModelManagement", &ServiceHelper::getModelManagement,
     "orvo.kelda.plugin.baseplugin.ModelManagement"},
    {"getObjectPropertiesManager", &ServiceHelper::getObjectPropertiesManager,
     "orvo.kelda.appfw.ObjectPropertiesManager"},
    {"getPFW", &ServiceHelper::getPFW, "ZEL.PersistenceFW.CAEData.PFW"},
    {"getPluginMgrService", &ServiceHelper::getPluginMgrService, "orvo.kelda.appfw.PluginMgr"},
    {"getScriptNameMgr", &ServiceHelper::getScriptNameMgr, "orvo.kelda.appfw.ScriptNameManager"},
    {"getSelectionManager", &ServiceHelper::getSelectionManager,
     "orvo.kelda.appfw.SelectionManager"},
    {"getShellEntities", &ServiceHelper::getShellEntities, "orvo.kelda.plugin.shell.ShellEntities"},
    {"getSolverService", &ServiceHelper::getSolverService,
     "orvo.kelda.plugin.motion.SolverService"},
    {"getUtilUnitsService", &ServiceHelper::getUtilUnitsService, "ZEL.Util.Units"},
};

// Tests on this fixture start with provider() already installed in the helper, so they only have
// to add services to it.
class ServiceHelperTest : public ServiceHostFixture {};

TEST_F(ServiceHelperTest, EveryKeyedGetterAsksForItsKeyOnceAndServesTheCacheAfterwards) {
    for (const KeyedGetter& row : kKeyedGetters) {
        SCOPED_TRACE(row.name);
        PlainService& service = make<PlainService>(row.key);
        installService(row.key, service);
        // Starts the request log afresh, so that the comparison below sees this row's requests
        // alone and not those of earlier rows.
        provider().clearRequests();

        ZEL::ZELIService first = row.getter();
        ZEL::ZELIService second = row.getter();

        EXPECT_EQ(first.ptr, service.asService());
        EXPECT_EQ(second.ptr, service.asService());
        // Comparing the whole log, and not just a count, shows two things at once: the first call
        // asked for this key and no other, and the second call asked for nothing.
        EXPECT_EQ(provider().requestedKeys(), std::vector<std::string>{row.key});
        EXPECT_EQ(provider().requestedQualifiers(), std::vector<std::string>{""});
        // Needed because neighbouring rows share keys. Without it getFrameworkAccess would be
        // served the handle cached for getAppExecutive: it would return the previous row's fake,
        // and the request log would stay empty.
        ServiceHelper::releaseServices();
    }
}

TEST_F(ServiceHelperTest, GettersSharingAKeyAskTheHostOnceBetweenThem) {
    const std::vector<std::pair<const char*, std::vector<Getter>>> groups = {
        {"orvo.kelda.appfw.AppExecutive",
         {&ServiceHelper::getAppExecutive, &ServiceHelper::getFrameworkAccess}},
        {"ZEL.EOM.EOMCore",
         {&ServiceHelper::getEOMDependencyMgr, &ServiceHelper::getEOMObjectFactory,
          &ServiceHelper::getEOMUtility}},
    };
    // The two keys differ, so the second group cannot hit the first group's cache entry and no
    // release is needed between the passes.
    for (const auto& group : groups) {
        SCOPED_TRACE(group.first);
        PlainService& service = make<PlainService>(group.first);
        installService(group.first, service);
        // Each returned handle is a temporary that dies with its statement, which keeps it out of
        // the reference count checked below. For ZEL.EOM.EOMCore three getters run, but only the
        // first reaches the provider.
        for (Getter getter : group.second) EXPECT_EQ(getter().ptr, service.asService());
        EXPECT_EQ(provider().requestCount(group.first), 1);
        // One reference is the cache's; the handles above are gone.
        EXPECT_EQ(service.refCount(), 1);
    }
}

TEST_F(ServiceHelperTest, ANullAnswerIsAskedAgainUntilTheHostHasTheService) {
    // No service is installed under this key yet. The null result must not be stored, or the
    // helper would never notice a service that the host registers later.
    EXPECT_TRUE(ServiceHelper::getGuiExeutive().isNull());
    EXPECT_TRUE(ServiceHelper::getGuiExeutive().isNull());
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.GuiExecutive"), 2);

    PlainService& gui = make<PlainService>("gui");
    installService("orvo.kelda.appfw.GuiExecutive", gui);
    EXPECT_EQ(ServiceHelper::getGuiExeutive().ptr, gui.asService());
    EXPECT_EQ(ServiceHelper::getGuiExeutive().ptr, gui.asService());
    // The two null calls made requests 1 and 2, the first call after the installation made request
    // 3, and the last call came from the cache.
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.GuiExecutive"), 3);
}

TEST_F(ServiceHelperTest, ReleaseServicesEmptiesTheCacheButKeepsTheProvider) {
    PlainService& units = make<PlainService>("units");
    installService("ZEL.Util.Units", units);
    // The result is dropped on purpose: the call only fills the cache, so the single remaining
    // reference is the cache's own.
    ServiceHelper::getUtilUnitsService();
    EXPECT_EQ(units.refCount(), 1);

    ServiceHelper::releaseServices();
    // The fixture keeps the fake alive at a count of zero, which is why the same object can be
    // fetched again below.
    EXPECT_EQ(units.refCount(), 0);
    EXPECT_EQ(ServiceHelper::getServiceProvider().ptr, provider().asService());

    EXPECT_EQ(ServiceHelper::getUtilUnitsService().ptr, units.asService());
    // One request before the release and one after it: the emptied cache had to ask again, through
    // the provider that stayed installed.
    EXPECT_EQ(provider().requestCount("ZEL.Util.Units"), 2);
}

TEST_F(ServiceHelperTest, AFrameworkExceptionDuringLookupGivesNullAndIsNotCached) {
    // Each function is run by the fake provider in place of a normal answer, so the exception
    // starts inside the host call that the getter makes.
    const std::pair<const char*, std::function<void()>> throwers[] = {
        {"system exception",
         [] { throw ZEL::ZELSystemException_24(2010000099, "host lookup failed", false); }},
        {"exception of a registered user type",
         [] {
             orvo::kelda::appfw::UndoRedoFWException error;
             error.setText("undo stack is busy");
             throw error;
         }},
    };
    for (const auto& thrower : throwers) {
        SCOPED_TRACE(thrower.first);
        // Both passes use the same key. Without clearing, the second pass would count 4 requests
        // instead of 2.
        provider().clearRequests();
        provider().throwOnLookup("orvo.kelda.appfw.PluginMgr", thrower.second);
        EXPECT_TRUE(ServiceHelper::getPluginMgrService().isNull());
        EXPECT_TRUE(ServiceHelper::getPluginMgrService().isNull());
        // Two requests for two calls show that the failed lookup left nothing behind in the cache,
        // not even a null entry that would stop the next attempt.
        EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.PluginMgr"), 2);
    }
}

TEST_F(ServiceHelperTest, OnlyAHandleComingBackCountsNotTheHostsResultCode) {
    PlainService& units = make<PlainService>("units");
    installService("orvo.kelda.appfw.Units", units);
    // The provider now reports a failure and still hands out the service. The helper goes by the
    // handle, so the service is returned and cached, and the second call makes no request.
    provider().setResultCode("orvo.kelda.appfw.Units", ZEL::ZELResult_24_8::kGenericFailure);
    EXPECT_EQ(ServiceHelper::getAppFWUnitsService().ptr, units.asService());
    EXPECT_EQ(ServiceHelper::getAppFWUnitsService().ptr, units.asService());
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.Units"), 1);

    provider().setResultCode("ZEL.Util.Units", 0);  // success, but no handle
    EXPECT_TRUE(ServiceHelper::getUtilUnitsService().isNull());
    EXPECT_TRUE(ServiceHelper::getUtilUnitsService().isNull());
    // A success code without a handle counts as no answer: nothing is cached and both calls reach
    // the provider.
    EXPECT_EQ(provider().requestCount("ZEL.Util.Units"), 2);
}

TEST_F(ServiceHelperTest, AnyOtherExceptionDuringLookupPassesToTheCaller) {
    provider().throwOnLookup("orvo.kelda.appfw.PluginMgr",
                             [] { throw std::runtime_error("not a framework error"); });
    // The framework exceptions tested above turn into a null handle, but a std::runtime_error
    // crosses the getter. Callers therefore cannot treat these getters as functions that never
    // throw.
    EXPECT_THROW(ServiceHelper::getPluginMgrService(), std::runtime_error);
}

TEST_F(ServiceHelperTest, ANullAccessLeavesTheInstalledProviderInPlace) {
    // A null access is ignored and does not act as a way to uninstall the provider.
    ServiceHelper::setZELServiceAccess(nullptr);
    EXPECT_EQ(ServiceHelper::getServiceProvider().ptr, provider().asService());

    PlainService& selection = make<PlainService>("selection");
    installService("orvo.kelda.appfw.SelectionManager", selection);
    // getServiceProvider shows only that the plain handle survived. This lookup shows that the
    // typed handle used for requests survived as well.
    EXPECT_EQ(ServiceHelper::getSelectionManager().ptr, selection.asService());
}

TEST_F(ServiceHelperTest, InstallingAnotherAccessReplacesBothProviderHandles) {
    auto& other = make<dromla::testing::FakeServiceProvider>("other provider");
    auto& otherAccess = make<dromla::testing::FakeServiceAccess>(&other);
    ServiceHelper::setZELServiceAccess(&otherAccess);

    // Zero means that both handles to the old provider were let go. Had only one been replaced,
    // lookups and getServiceProvider could have ended up at different providers.
    EXPECT_EQ(provider().refCount(), 0);
    EXPECT_EQ(other.refCount(), 2);  // one plain handle, one typed handle for lookups
    EXPECT_EQ(ServiceHelper::getServiceProvider().ptr, other.asService());
    // The new provider has no such service, so the result is null and is ignored. What matters is
    // which provider receives the request.
    ServiceHelper::getSolverService();
    EXPECT_EQ(other.requestCount("orvo.kelda.plugin.motion.SolverService"), 1);
    EXPECT_EQ(provider().requestCount("orvo.kelda.plugin.motion.SolverService"), 0);
}

TEST_F(ServiceHelperTest, CopiesShareTheCachedHandlesAndTheProvider) {
    PlainService& units = make<PlainService>("units");
    installService("orvo.kelda.appfw.Units", units);
    ServiceHelper::getAppFWUnitsService();
    // Taken as a baseline, since the installed provider is already referenced; the checks below
    // look at differences from it.
    const int providerRefs = provider().refCount();
    {
        // The copy adds one reference to the cached service, 1 + 1 = 2, and one to the provider,
        // although installing a provider takes two.
        ServiceHelper copy(ServiceHelper::m_instance);
        EXPECT_EQ(units.refCount(), 2);
        EXPECT_EQ(provider().refCount(), providerRefs + 1);

        // Move construction passes the references on: the totals stay at 2 and baseline + 1, so
        // the source no longer counts for either.
        ServiceHelper moved(std::move(copy));
        EXPECT_EQ(units.refCount(), 2);
        EXPECT_EQ(provider().refCount(), providerRefs + 1);

        ServiceHelper target(ServiceHelper::m_instance);
        // Before this line the units stand at 3: m_instance, moved and target. The target lets its
        // own reference go and takes over the source's, which leaves 2. The provider total does
        // not fall along with it and stays at baseline + 2.
        target = std::move(moved);  // its own cache is emptied, the source's taken over
        EXPECT_EQ(units.refCount(), 2);
        EXPECT_EQ(provider().refCount(), providerRefs + 2);

        // Copy assignment onto a filled helper must release the old handle as well as take the new
        // one. If the old one leaked, the units would stand at 3.
        target = ServiceHelper::m_instance;
        EXPECT_EQ(units.refCount(), 2);
    }
    // With all local helpers gone, only the cache's reference is left, so neither copying nor
    // moving leaked or released one too many.
    EXPECT_EQ(units.refCount(), 1);
    EXPECT_EQ(provider().refCount(), providerRefs);
}

// Records the order in which the fakes get their references back.
template <class Base>
class ReleaseLogged : public Base {
public:
    using Base::Base;
    // Notes the name before passing the call on, so the log shows the order in which releases
    // begin.
    void release(ZEL::ZELIServiceDisposer** disposer) override {
        if (log != nullptr) log->push_back(this->getName());
        Base::release(disposer);
    }
    // Null means that nothing is recorded, so releases during set-up and tear-down stay out of the
    // log.
    std::vector<std::string>* log = nullptr;
};

TEST_F(ServiceHelperTest, ADestroyedHelperReleasesTheProviderBeforeTheCachedServices) {
    auto& loggedProvider = make<ReleaseLogged<dromla::testing::FakeServiceProvider>>("provider");
    auto& loggedAccess = make<dromla::testing::FakeServiceAccess>(&loggedProvider);
    auto& units = make<ReleaseLogged<PlainService>>("units");
    auto& solver = make<ReleaseLogged<PlainService>>("solver");
    loggedProvider.setService("ZEL.Util.Units", units);
    loggedProvider.setService("orvo.kelda.plugin.motion.SolverService", solver);
    ServiceHelper::setZELServiceAccess(&loggedAccess);
    // These two calls fill the cache, so that the copy made below holds two services besides the
    // provider.
    ServiceHelper::getUtilUnitsService();
    ServiceHelper::getSolverService();

    std::vector<std::string> releases;
    // Switched on only after the getters have run, because their temporary return values also
    // release references and would add entries.
    loggedProvider.log = units.log = solver.log = &releases;
    { ServiceHelper copy(ServiceHelper::m_instance); }
    // Must happen before the test ends: the vector is a local, while the cache still holds these
    // fakes and will release them later, which would write through a dangling pointer.
    loggedProvider.log = units.log = solver.log = nullptr;

    // Has to stop the test on failure, since the next lines index the vector and sort from its
    // second element. Three entries are one provider reference and two services.
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_EQ(releases[0], "provider");
    // Only the provider's place at the front is checked. The services are sorted so that the test
    // does not depend on the order among them.
    std::sort(releases.begin() + 1, releases.end());
    EXPECT_EQ(releases, (std::vector<std::string>{"provider", "solver", "units"}));
}

TEST_F(ServiceHelperTest, TrashBinComesFromTheCachedFactoryAndIsNotCachedItself) {
    auto& factory = make<dromla::testing::FakeTrashBinFactory>();
    auto& bin = make<dromla::testing::FakeTrashBin>("bin");
    factory.setTrashBin(&bin);
    installService("orvo.kelda.appfw.TrashBinFW", factory);

    ZEL::ZELIService first = ServiceHelper::getTrashbin();
    ZEL::ZELIService second = ServiceHelper::getTrashbin();
    EXPECT_EQ(first.ptr, static_cast<ZEL::ZELIServiceInterface*>(&bin));
    EXPECT_EQ(second.ptr, first.ptr);
    // The provider is asked once because the factory is cached, while the factory is asked for its
    // bin on both calls. A bin that the host swaps is therefore picked up by the next call.
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.TrashBinFW"), 1);
    EXPECT_EQ(factory.trashBinRequests(), 2);
    EXPECT_EQ(bin.refCount(), 2);  // only the two handles above
}

TEST_F(ServiceHelperTest, TrashBinIsNullWithoutServiceOrBin) {
    EXPECT_TRUE(ServiceHelper::getTrashbin().isNull());

    auto& factory = make<dromla::testing::FakeTrashBinFactory>();
    installService("orvo.kelda.appfw.TrashBinFW", factory);
    // The earlier null was not cached, so the factory installed since then is found. It has no bin
    // set, and that also ends in null instead of an exception.
    EXPECT_TRUE(ServiceHelper::getTrashbin().isNull());
    EXPECT_EQ(factory.trashBinRequests(), 1);
}

TEST_F(ServiceHelperTest, TrashBinServiceOfAnotherKindRaisesTheCastError) {
    PlainService& notAFactory = make<PlainService>("not a factory");
    installService("orvo.kelda.appfw.TrashBinFW", notAFactory);
    // A service of the wrong type is reported to the caller. Unlike a framework exception thrown
    // during the lookup, the failed cast is not turned into a null handle.
    EXPECT_ZEL_SYSTEM_EXCEPTION(ServiceHelper::getTrashbin(), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.ZELITrashBinFactory failed. Object does not "
                                "implement the desired interface.");
}

TEST_F(ServiceHelperTest, ViewportIsLookedUpAnewOnEveryCall) {
    auto& shell = make<dromla::testing::FakeShellEntities>();
    auto& manager = make<dromla::testing::FakeViewportManager>();
    auto& viewport = make<FakeHostObject<orvo::kelda::plugin::shell::IViewportInterface>>("view");
    shell.setViewportManager(&manager);
    manager.setActiveViewport(&viewport);
    installService("orvo.kelda.plugin.shell.ShellEntities", shell);

    EXPECT_EQ(ServiceHelper::getViewport().ptr, static_cast<ZEL::ZELIServiceInterface*>(&viewport));
    EXPECT_EQ(ServiceHelper::getViewport().ptr, static_cast<ZEL::ZELIServiceInterface*>(&viewport));
    // Two calls make two requests, in contrast to the trash bin, whose factory stays in the cache.
    EXPECT_EQ(provider().requestCount("orvo.kelda.plugin.shell.ShellEntities"), 2);
    // The returned handles were temporaries, so zero on all three fakes shows that no step of the
    // walk from shell to manager to viewport keeps a reference.
    EXPECT_EQ(shell.refCount(), 0);  // not cached
    EXPECT_EQ(manager.refCount(), 0);
    EXPECT_EQ(viewport.refCount(), 0);
}

TEST_F(ServiceHelperTest, ViewportIsNullWhenAStepHasNone) {
    // The test adds one link of the chain at a time: first there is no shell service, then a shell
    // without a manager, then a manager without a viewport. Each stage has to end in null.
    EXPECT_TRUE(ServiceHelper::getViewport().isNull());

    auto& shell = make<dromla::testing::FakeShellEntities>();
    installService("orvo.kelda.plugin.shell.ShellEntities", shell);
    EXPECT_TRUE(ServiceHelper::getViewport().isNull());

    auto& manager = make<dromla::testing::FakeViewportManager>();
    shell.setViewportManager(&manager);
    EXPECT_TRUE(ServiceHelper::getViewport().isNull());
    // Only the third call gets as far as the manager, hence exactly one request.
    EXPECT_EQ(manager.viewportRequests(), 1);
}

TEST_F(ServiceHelperTest, ShellServiceWithoutManagersRaisesTheCastError) {
    PlainService& notAShell = make<PlainService>("not a shell");
    installService("orvo.kelda.plugin.shell.ShellEntities", notAShell);
    // The first cast on the way to the viewport is to IGetManagers, so a service lacking that
    // interface fails there with an exception, not with null.
    EXPECT_ZEL_SYSTEM_EXCEPTION(ServiceHelper::getViewport(), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.plugin.shell.IGetManagers failed. Object does not "
                                "implement the desired interface.");
}

TEST_F(ServiceHelperTest, CurrentModelIsTheModelOfTheCurrentSession) {
    auto& pfw = make<dromla::testing::FakePFW>();
    auto& session = make<dromla::testing::FakePersistenceSession>();
    auto& model = make<dromla::testing::FakeModel>("model");
    pfw.setCurrentSession(&session);
    session.setModel(&model);
    // The framework object goes straight into the Corvelle handle and not behind a provider key,
    // because getCurrentModel starts from that handle.
    install(orvo::kelda::appfw::Corvelle::PFW_, pfw);

    EXPECT_EQ(ServiceHelper::getCurrentModel().ptr,
              static_cast<ZEL::PersistenceFW::CAEData::IModelInterface*>(&model));
    EXPECT_EQ(ServiceHelper::getCurrentModel().ptr,
              static_cast<ZEL::PersistenceFW::CAEData::IModelInterface*>(&model));
    EXPECT_EQ(pfw.sessionRequests(), 2);  // never cached
    EXPECT_EQ(session.refCount(), 0);
}

TEST_F(ServiceHelperTest, CurrentModelIsNullWhenTheHostHasNone) {
    // The flags choose which objects exist in a row, and the codes are what the session and model
    // queries report, with 0 for success.
    struct Case {
        const char* name;
        bool pfw;
        bool session;
        std::int32_t sessionCode;
        bool model;
        std::int32_t modelCode;
    };
    const Case cases[] = {
        {"no persistence framework", false, false, 0, false, 0},
        {"no current session", true, false, 0, false, 0},
        {"session question fails", true, true, 5, true, 0},
        {"session without model", true, true, 0, false, 0},
        {"model question fails", true, true, 0, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& pfw = make<dromla::testing::FakePFW>();
        auto& session = make<dromla::testing::FakePersistenceSession>();
        auto& model = make<dromla::testing::FakeModel>("model");
        if (c.session) pfw.setCurrentSession(&session);
        // In the row with code 5 both session and model are set, so the null result comes from the
        // code alone: here, unlike in the keyed lookups, a failure code outweighs a returned
        // handle.
        pfw.setSessionResultCode(c.sessionCode);
        if (c.model) session.setModel(&model);
        session.setModelResultCode(c.modelCode);
        // The handle is global, so it is cleared first; the row without a framework has to see
        // null there.
        orvo::kelda::appfw::Corvelle::PFW_.reset();
        if (c.pfw) install(orvo::kelda::appfw::Corvelle::PFW_, pfw);

        EXPECT_TRUE(ServiceHelper::getCurrentModel().isNull());
        // The model is asked for only once a session has arrived with code 0. The rows therefore
        // expect 0, 0, 0, 1 and 1 requests.
        EXPECT_EQ(session.modelRequests(), c.session && c.sessionCode == 0 ? 1 : 0);
        orvo::kelda::appfw::Corvelle::PFW_.reset();
        EXPECT_EQ(model.refCount(), 0);
    }
}

TEST_F(ServiceHelperTest, HostCacheGettersCopyTheirHandlesWithoutLookup) {
    auto& entRefs = make<dromla::testing::FakeEntRefContainerFactory>();
    auto& brokers = make<IdleBrokerFactory>();
    // Before anything is installed both getters return null handles, without an exception.
    EXPECT_TRUE(ServiceHelper::getIEntRefFactory().isNull());
    EXPECT_TRUE(ServiceHelper::getTransactionBroker().isNull());

    install(orvo::kelda::appfw::Corvelle::entRefFactory_, entRefs);
    install(orvo::kelda::appfw::Corvelle::transactionBrokerFactory_, brokers);
    {
        ZEL::ZELIService entRefFactory = ServiceHelper::getIEntRefFactory();
        ZEL::ZELIService broker = ServiceHelper::getTransactionBroker();
        EXPECT_EQ(entRefFactory.ptr, entRefs.asService());
        EXPECT_EQ(broker.ptr, brokers.asService());
        // One reference belongs to the Corvelle handle and one to the local handle, so the getter
        // returns a counted copy and does not take the handle away.
        EXPECT_EQ(entRefs.refCount(), 2);
        EXPECT_EQ(brokers.refCount(), 2);
    }
    // Neither getter touches the provider, not even while the Corvelle handles were still null.
    EXPECT_TRUE(provider().requestedKeys().empty());
}

// Without an installed provider (a fresh process, or after the provider was taken away).
class ServiceHelperWithoutProviderTest : public dromla::testing::HostFixture {
protected:
    // The base set-up goes first; the reset then removes whatever an earlier test left in the
    // process-wide helper, which would otherwise answer the lookups.
    void SetUp() override {
        HostFixture::SetUp();
        dromla::testing::resetLibraryServices();
    }
};

TEST_F(ServiceHelperWithoutProviderTest, EveryLookupIsNullWithOneDiagnosticPerCall) {
    EXPECT_TRUE(ServiceHelper::getServiceProvider().isNull());
    for (const KeyedGetter& row : kKeyedGetters) {
        SCOPED_TRACE(row.name);
        ::testing::internal::CaptureStderr();
        // Getters that share a key each print their own message too, since a lookup without a
        // provider caches nothing.
        EXPECT_TRUE(row.getter().isNull());
        const std::string diagnostic = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(diagnostic,
                  "framework/appframe/pluginsupport/helpers/serviceproviderhelper(23): non-fatal "
                  "precondition failed: m_zelServiceProvider != NULLSP\n");
    }
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ServiceHelper::getTrashbin().isNull());
    EXPECT_TRUE(ServiceHelper::getViewport().isNull());
    const std::string diagnostics = ::testing::internal::GetCapturedStderr();
    // One line for each call: both stop at the first failed lookup and do not go on to report
    // later steps.
    EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 2);
}

}  // namespace
