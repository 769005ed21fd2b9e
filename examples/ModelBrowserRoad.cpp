// The model browser road: a node attached under the model's root and the browser event the host
// receives for it, read back field by field; the browser switched to the study view; and the
// model flushed and saved, with the two persistence events around the save.
#include "examples/ExampleRoads.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "Utilities/model/BrowserHelper.h"
#include "Utilities/model/ModelHelper.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "fakehost/EventPayloads.h"
#include "fakehost/FakeAssembly.h"
#include "fakehost/FakeCmdProcessor.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeModel.h"
#include "fakehost/FakeModelFlushTarget.h"
#include "fakehost/FakeModelManagement.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistenceSession.h"
#include "fakehost/FakeReferenceContainer.h"
#include "fakehost/FakeRootManager.h"
#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "fakehost/FakeTrashBin.h"
#include "fakehost/FakeTrashBinFactory.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace example {

namespace {

using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::BrowserHelper;
using orvo::kelda::plugin::dromla::ModelHelper;
using orvo::kelda::plugin::dromla::ServiceHelper;

// ICU's toUTF8String appends to its argument rather than replacing it, so out has to start empty.
std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The stand-in host lives as long as the process: the model flush keeps its model management
// service and event manager until the library is unloaded, and these are destroyed after it.
struct StandInHost {
    // The body wires members that are already fully built, because members are initialized in
    // declaration order before it runs. It first joins one chain, from pfw to the session, the
    // model, the root assembly and finally the reference of the entity root, and then fills the
    // registries and the provider.
    StandInHost() {
        pfw.setCurrentSession(&session);
        session.setModel(&model);
        model.setRootAssembly(&rootAssembly);
        rootAssembly.setEntityReference(root.reference());
        // Both entities are registered, although only root is tied to the model. Bracket begins
        // outside the tree, and nodeUnderTheRoad attaches it later.
        roots.registerEntity(root);
        roots.registerEntity(bracket);
        // The plug-in and command names must match the pair viewSwitchRoad passes to lastCommand,
        // or that road reports that no view switch ran.
        processor.defineCommand("ORVO.ShellPlugin", "SwitchMDPView");
        application.setModelFile(u"C:/models/bracket.kmd");
        // This is the same target that flushRoad loads with pending work before it flushes.
        application.setFlushTarget(&pending);
        binFactory.setTrashBin(&bin);
        provider.setService("orvo.kelda.appfw.AppExecutive", application);
        provider.setService("orvo.kelda.plugin.baseplugin.ModelManagement", management);
        provider.setService("orvo.kelda.appfw.TrashBinFW", binFactory);
        events.defineDomain("orvo.kelda.appfw.Entity");
        events.defineDomain("orvo.kelda.appfw.ModelPersistence");
        // One recorder is shared by four host objects, so calls holds their calls interleaved in
        // the order they happened. The lambda captures this, so the host must stay at one address.
        // The function-local static in standInHost sees to that.
        auto note = [this](const std::string& call) { calls.push_back(call); };
        application.onCall(note);
        pending.onCall(note);
        bin.onCall(note);
        management.onCall(note);
    }

    // The container comes before the entities because their reference keys store its address.
    // Declaration order builds it first and destroys it after them.
    dromla::testing::FakeReferenceContainer container{"model container"};
    dromla::testing::FakeEntity root{dromla::testing::FakeReferenceKey{&container, 1, 1, 0},
                                     u"Model root", u"Assembly::Assembly"};
    // The key differs from that of root only in its third value, 2 instead of 1, which keeps the
    // two entities apart within the same container.
    dromla::testing::FakeEntity bracket{dromla::testing::FakeReferenceKey{&container, 1, 2, 0},
                                        u"Bracket", u"Part::Part"};
    dromla::testing::FakeRootManager roots;
    dromla::testing::FakeAssembly rootAssembly;
    dromla::testing::FakeModel model;
    dromla::testing::FakePersistenceSession session;
    dromla::testing::FakePFW pfw;
    dromla::testing::FakeEventManager events{"EventManager"};
    dromla::testing::FakeCmdProcessor processor;
    dromla::testing::FakeFrameworkAccess application;
    dromla::testing::FakeModelFlushTarget pending;
    dromla::testing::FakeTrashBin bin;
    dromla::testing::FakeTrashBinFactory binFactory;
    dromla::testing::FakeModelManagement management;
    dromla::testing::FakeServiceProvider provider;
    // It takes the address of provider, which therefore has to be declared above it.
    dromla::testing::FakeServiceAccess access{&provider};
    std::vector<std::string> calls;
};

// The host is built on the first call, and each later call returns the same object. State carries
// over with it: a second run of the road would still find the entries that the first one left in
// calls.
StandInHost& standInHost() {
    static StandInHost host;
    return host;
}

// Attaches Bracket through the library and then checks the effect from the host's side, once by
// the entity's parent and once by the event that was published. It reads the first recorded
// publishEvent, so nothing else may publish on this event manager beforehand.
void nodeUnderTheRoad(StandInHost& host) {
    BrowserHelper browser;
    browser.addNodeToRoot(host.bracket.handle<orvo::kelda::appfw::IEntityInterface>());
    const auto published = host.events.calls("publishEvent");
    const auto& event = published.at(0);
    ZEL::ZELIServiceInterface* node = dromla::testing::decodeNodePayload(event.data);
    // This compares identity, not contents: the payload must point to this very Bracket object.
    // The cast picks the interface under which Bracket was handed to addNodeToRoot.
    const bool isBracket =
        node == static_cast<orvo::kelda::appfw::IEntityInterface*>(&host.bracket);
    std::cout << "browser: Bracket now hangs under "
              << (host.bracket.parent() == &host.root ? "the model root" : "something else")
              << "; the host got event " << event.eventId << " in domain " << event.id
              << " (orvo.kelda.appfw.Entity) carrying " << (isBracket ? "Bracket" : "another node")
              << '\n';
}

// Asks the library for the study tab and then looks in the command processor for the command that
// this should have caused, printing the parameters of its first execution.
void viewSwitchRoad(StandInHost& host) {
    BrowserHelper browser;
    browser.showTab(BrowserHelper::MBTab::Study);
    const auto* command = host.processor.lastCommand("ORVO.ShellPlugin", "SwitchMDPView");
    // A command that was not found and a command that was found but never executed both end here.
    // The early return also protects runs.front() below, which must not be called on an empty
    // list.
    if (command == nullptr || command->executions().empty()) {
        std::cout << "browser: the host ran no view switch\n";
        return;
    }
    const auto runs = command->executions();
    std::cout << "browser: the host ran SwitchMDPView with";
    for (const auto& parameter : runs.front().parameters) {
        // A fresh string for each parameter keeps the text of the previous one from showing up
        // under the wrong name.
        std::string text;
        ZEL::readStringAny(parameter.value, text);
        std::cout << ' ' << parameter.name << "=\"" << text << '"';
    }
    std::cout << '\n';
}

// Runs last of the three roads. It prints whatever the four recording objects have noted since the
// host was built, because calls is not cleared before the flush.
void flushRoad(StandInHost& host) {
    // The pending work has to be there before the flush starts, so that the flush target has
    // something to do.
    host.pending.addPending(2);
    ModelHelper::flush(true, true);
    std::cout << "model: the host saw";
    for (const std::string& call : host.calls) std::cout << ' ' << call;
    std::cout << '\n';
    // Each event sent through the application is decoded as a persistence record. An event with
    // another payload sent earlier on this object would be misread here.
    for (const auto& sent : host.application.sentEvents()) {
        const auto record = dromla::testing::decodePersistenceRecord(sent.data);
        std::cout << "model: event " << sent.eventId << " to " << sent.receiver << " in domain "
                  << sent.domainId << ": path " << utf8(record.path) << ", saved "
                  << (record.flag ? "true" : "false") << '\n';
    }
}

}  // namespace

// Connects the library to the host through Corvelle's static handles and the service access, runs
// the three roads, and then undoes the connection. The handles must be in place before the first
// road, since the helpers receive no host object other than the entity passed to addNodeToRoot.
void showModelBrowser() {
    StandInHost& host = standInHost();
    Corvelle::eventManager_ = host.events.handle<ZEL::Framework::ZELIEventManagerInterface>();
    Corvelle::rootManager_ = host.roots.handle<orvo::kelda::appfw::IRootManagerInterface>();
    Corvelle::PFW_ = host.pfw.handle<ZEL::PersistenceFW::CAEData::IPFWInterface>();
    Corvelle::commandProcessor_ =
        host.processor.handle<orvo::kelda::appfw::ICmdProcessorInterface>();
    ServiceHelper::setZELServiceAccess(&host.access);

    nodeUnderTheRoad(host);
    viewSwitchRoad(host);
    flushRoad(host);

    // Give back every host object but the two the model flush keeps until unload.
    host.events.forgetCalls();
    // Recorded executions keep their parameter values, so they are dropped along with the recorded
    // events before the references are counted.
    host.processor.forgetRecords();
    Corvelle::eventManager_.reset();
    Corvelle::rootManager_.reset();
    Corvelle::PFW_.reset();
    Corvelle::commandProcessor_.reset();
    ServiceHelper::releaseServices();
    // Static, so that the address handed over on the next line is still valid after this function
    // returns.
    static dromla::testing::FakeServiceAccess withoutProvider;
    ServiceHelper::setZELServiceAccess(&withoutProvider);
    // The counts are read after the resets and releaseServices, so the handles held in Corvelle no
    // longer add to them.
    std::cout << "model: references on the model management and the event manager: "
              << host.management.refCount() << " and " << host.events.refCount()
              << ", kept by the model flush until the library is unloaded (as designed)\n";
}

}  // namespace example
