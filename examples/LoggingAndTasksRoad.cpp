// The logging and tasks road: logging configured from the environment, a task that the host
// runs on its own work thread, and a wait bracket around a host transaction.
#include "examples/ExampleRoads.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "Utilities/runtime/Logger.h"
#include "Utilities/runtime/ScopeLog.h"
#include "Utilities/runtime/ScopeWait.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "Utilities/runtime/TaskHelper.h"
#include "ZEL/Framework/Logger/ZELILoggerInterface.h"
#include "ZEL/StandIn/KernelHost.h"
#include "ZEL/ZELResult_24_8.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeHostLogger.h"
#include "fakehost/FakeKernelAccess.h"
#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "fakehost/FakeTransactionBroker.h"
#include "fakehost/FakeTransactionBrokerFactory.h"
#include "fakehost/SimulatedGuiExecutive.h"
#include "framework/zel/ZELEvent.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace example {
namespace {

using dromla::testing::FakeHostLogger;
using orvo::kelda::plugin::dromla::Logger;
using orvo::kelda::plugin::dromla::ScopeLog;
using orvo::kelda::plugin::dromla::ScopeWait;
using orvo::kelda::plugin::dromla::ServiceHelper;
using orvo::kelda::plugin::dromla::TaskHelper;

// The host's log lives as long as the process: once the library has found it, it keeps it
// until it unloads.
FakeHostLogger* const s_hostLog = new FakeHostLogger("host log");

// Framework access that reports every event it is sent at the moment it is sent, on the same
// output as the transaction broker, so the road shows the host calls in the order they happen.
class AnnouncingFrameworkAccess : public dromla::testing::FakeFrameworkAccess {
public:
    void sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                   const ZEL::Framework::ZELEvent& event, bool flag) override {
        std::cout << "  wait event " << event.eventId << " to " << receiver << "\n";
        FakeFrameworkAccess::sendEvent(result, std::move(receiver), event, flag);
    }
};

// A variable the user did not set gets the road's value, so that the road has something to
// show; what the user set wins.
void defaultVariable(const char* name, const char* value) {
    if (std::getenv(name) == nullptr) setenv(name, value, 0);
    std::cout << "  " << name << "=" << std::getenv(name) << "\n";
}

}  // namespace

void showLoggingAndTasks() {
    // The host: a kernel with its logger, and services by key.
    dromla::testing::FakeKernelAccess kernel;
    kernel.serve<ZEL::Framework::Logger::ZELILoggerInterface>(*s_hostLog);
    ZEL::StandIn::installKernelAccess(kernel.handle<ZEL::Framework::ZELIKernelAccessInterface>());
    dromla::testing::SimulatedGuiExecutive gui;
    dromla::testing::FakeEventManager events;
    events.defineDomain("orvo.kelda.appfw.CmdProcessor");
    AnnouncingFrameworkAccess framework;
    framework.setEventManager(&events);
    dromla::testing::FakeServiceProvider provider;
    provider.setService("orvo.kelda.appfw.GuiExecutive", gui);
    provider.setService("orvo.kelda.appfw.AppExecutive", framework);
    dromla::testing::FakeServiceAccess access(&provider);
    ServiceHelper::setZELServiceAccess(&access);

    std::cout << "logging: configured from the environment:\n";
    defaultVariable("DROMLA_LOG_FILTER", "0");
    defaultVariable("args", "-console");
    defaultVariable("DROMLA_LOG_SCOPE", "tasks|waits");
    Logger::initialize();
    if (Logger::enableDebugLog("tasks")) {
        ScopeLog(0).stream() << "  [log] debug records of scope 'tasks' are on";
    }
    std::cout << "  debug log " << (Logger::enableDebugLog() ? "on" : "off") << ", error log "
              << (Logger::enableErrorLog() ? "on" : "off") << "\n";

    std::thread::id ranOn;
    TaskHelper::execteSyncOnWorkThread(
        [&ranOn] {
            ranOn = std::this_thread::get_id();
            if (Logger::enableDebugLog("tasks")) {
                ScopeLog(0).stream() << "  [log] the task runs";
            }
        },
        true);
    gui.waitUntilIdle();
    std::cout << "tasks: posted as " << gui.requestNames().at(0) << ", ran on "
              << (ranOn == gui.workThreadId() ? "the host's work thread" : "another thread")
              << (ranOn != std::this_thread::get_id() ? ", not the plug-in's" : "")
              << "; invoke answered " << gui.runs().at(0).code << "\n";

    dromla::testing::FakeTransactionBroker broker;
    broker.onCall([](const std::string& call) { std::cout << "  transaction " << call << "\n"; });
    dromla::testing::FakeTransactionBrokerFactory factory;
    factory.setBroker(&broker);
    orvo::kelda::appfw::Corvelle::transactionBrokerFactory_ =
        factory.handle<orvo::kelda::appfw::ZELITransactionBrokerFactoryInterface>();
    std::cout << "waits: the host calls of a wait bracket, as they happen:\n";
    {
        ScopeWait wait(true, true);
        if (Logger::enableDebugLog("waits")) ScopeLog(0).stream() << "  [log] inside the wait";
    }
    int atLevelOne = 0;
    for (const FakeHostLogger::Line& line : s_hostLog->lines()) atLevelOne += line.level == 1;
    std::cout << "logging: the host log received " << s_hostLog->lines().size() << " records, "
              << atLevelOne << " of them at level 1\n";

    // Give every host object back before the host goes.
    orvo::kelda::appfw::Corvelle::transactionBrokerFactory_.reset();
    ServiceHelper::releaseServices();
    static dromla::testing::FakeServiceAccess withoutProvider;
    ServiceHelper::setZELServiceAccess(&withoutProvider);
    ZEL::StandIn::installKernelAccess({});
}

}  // namespace example
