// The model commands road: a host command run with a bag of values and its output read back,
// the same command handed to the host's work thread, an attribute set on an entity, and an
// entity type number turned into its name.
#include "examples/ExampleRoads.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <thread>

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/model/EditEntityHelper.h"
#include "Utilities/model/EntityTypeID.h"
#include "Utilities/runtime/DataBunch.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "fakehost/FakeCmdProcessor.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeReferenceContainer.h"
#include "fakehost/FakeRootManager.h"
#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "fakehost/FakeTypeRegistry.h"
#include "fakehost/SimulatedGuiExecutive.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace example {
namespace {

using dromla::testing::FakeCommand;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::CmdInvoker;
using orvo::kelda::plugin::dromla::DataBunch;
using orvo::kelda::plugin::dromla::EditEntityHelper;
using orvo::kelda::plugin::dromla::EntityTypeID;
using orvo::kelda::plugin::dromla::ServiceHelper;

// The outcome of the read is not reported: text starts empty, and the caller gets whatever the
// read put there.
std::string textOf(const ZEL::ZELAny_24_8& value) {
    std::string text;
    ZEL::readStringAny(value, text);
    return text;
}

// The host's "Measure" command: multiplies "length" by "width" into the output "area".
void measure(FakeCommand& command, const CmdParameters& parameters, ZEL::ZELResult_24_8&) {
    // Wrapping the parameter list in a DataBunch lets the inputs be fetched by name, so their
    // order in the list does not matter.
    const DataBunch inputs(parameters);
    ZEL::ZELAny_24_8 length;
    ZEL::ZELAny_24_8 width;
    inputs.queryData("length", length);
    inputs.queryData("width", width);
    // The numbers travel as text: "6" and "7" become 42, which goes back as "42". std::stoi throws
    // when the text does not start with a number, and it stops at the first character that does
    // not fit, so "2.5" would count as 2.
    const int area = std::stoi(textOf(length)) * std::stoi(textOf(width));
    CmdParameters outputs;
    outputs.push_back({"area", ZEL::makeStringAny(std::to_string(area))});
    // The outputs are stored on the command itself. The result parameter is left alone, so the
    // code the caller sees is not decided here.
    command.setOutputParameters(outputs);
}

}  // namespace

// Sets up the host on the stack, points the library's static handles at it, and walks through the
// command, entity and type steps. Since the host objects end with this function, every handle to
// them has to be given back before it returns, and the sum printed at the end makes leftovers
// visible.
void showModelCommands() {
    // The host: a command processor that knows "Measure", a GUI executive with its work thread,
    // a root manager with one entity, and a type registry.
    dromla::testing::FakeCmdProcessor processor;
    // Registers measure as the code behind the command. The plug-in and command names must be the
    // ones given to CmdInvoker below, which takes them in the opposite order.
    processor.defineCommand("ORVO.GeometryPlugin", "Measure", {}, measure);
    dromla::testing::SimulatedGuiExecutive gui;
    dromla::testing::FakeServiceProvider provider;
    provider.setService("orvo.kelda.appfw.GuiExecutive", gui);
    dromla::testing::FakeServiceAccess access(&provider);
    ServiceHelper::setZELServiceAccess(&access);
    dromla::testing::FakeReferenceContainer model("model");
    // The key stores the address of model, so the container is declared before the entity and
    // outlives it.
    dromla::testing::FakeEntity plate(dromla::testing::FakeReferenceKey{&model, 1, 7, 0}, "Plate");
    dromla::testing::FakeRootManager rootManager;
    rootManager.registerEntity(plate);
    dromla::testing::FakeTypeRegistry registry;
    // The number has to match the one passed to EntityTypeID near the end of the road.
    registry.registerType(42, "StudyManager.VelmoraStudy");
    Corvelle::commandProcessor_ = processor.handle<orvo::kelda::appfw::ICmdProcessorInterface>();
    Corvelle::rootManager_ = rootManager.handle<orvo::kelda::appfw::IRootManagerInterface>();
    Corvelle::typeRegistry_ =
        registry.handle<ZEL::Services::TypeRegistry::ITypeRegistryInterface>();

    {
        // The invoker lives in its own block, so whatever it holds is gone before the references
        // are added up.
        CmdInvoker invoker("Measure", "ORVO.GeometryPlugin");
        const DataBunch inputs{{"length", ZEL::makeStringAny("6")},
                               {"width", ZEL::makeStringAny("7")}};
        // The direct call: measure multiplies 6 by 7 and area is read back as "42".
        const ZEL::ZELResult_24_8 result = invoker.invoke(inputs);
        ZEL::ZELAny_24_8 area;
        invoker.getOutputParams().queryData("area", area);
        std::cout << "commands: Measure answered " << result.code
                  << ", output area=" << textOf(area) << "\n";

        // The code returned here tells only how the handing over went. The command's own effect
        // has to be read later from the output parameters.
        const ZEL::ZELResult_24_8 posted = invoker.invokeAsync(
            DataBunch{{"length", ZEL::makeStringAny("3")}, {"width", ZEL::makeStringAny("5")}});
        // Without this wait, the second execution might not be recorded yet and the output could
        // still be that of the first run.
        gui.waitUntilIdle();
        // Index 0 is the direct call above and index 1 the one that was handed over, so at(1)
        // depends on exactly this order of calls.
        const FakeCommand::Execution run = processor.commands().at(0)->executions().at(1);
        // Reuses the variable of the first run. With 3 and 5 as inputs it now reads "15" in place
        // of "42".
        invoker.getOutputParams().queryData("area", area);
        std::cout << "commands: handed over with code " << posted.code << " as "
                  << gui.requestNames().at(0) << ", ran on "
                  << (run.thread == gui.workThreadId() ? "the host's work thread"
                                                       : "another thread")
                  << ", output area=" << textOf(area) << "\n";
    }

    {
        // The block ends the helper's life before the attribute is read back.
        EditEntityHelper edit(plate.handle<orvo::kelda::appfw::IEntityInterface>());
        edit.setAttribute("Thickness", ZEL::makeStringAny("2.5"));
    }
    ZEL::ZELAny_24_8 thickness;
    // The value is read from the entity itself and not through the helper, so the line printed
    // below shows what really arrived in the host.
    plate.attribute("Thickness", thickness);
    icu::UnicodeString plateName;
    plate.getName(plateName);
    std::string name;
    plateName.toUTF8String(name);
    std::cout << "entities: " << name << " now has Thickness=" << textOf(thickness) << "\n";

    std::string typeName;
    EntityTypeID(42u).typeName().toUTF8String(typeName);
    std::cout << "types: type number 42 is " << typeName << "\n";

    // Give every host object back before the host goes.
    processor.forgetRecords();
    // Drops the stored Thickness value, so that the entity holds no attribute data when the counts
    // are taken.
    plate.clearAttributes();
    Corvelle::commandProcessor_.reset();
    Corvelle::rootManager_.reset();
    Corvelle::typeRegistry_.reset();
    ServiceHelper::releaseServices();
    static dromla::testing::FakeServiceAccess withoutProvider;
    ServiceHelper::setZELServiceAccess(&withoutProvider);
    // Has to come after the resets above, or the handles in Corvelle would be counted as
    // leftovers. A reference that was not returned raises the sum, though the sum does not tell
    // which object it belongs to.
    int left = processor.refCount() + gui.refCount() + plate.refCount() + rootManager.refCount() +
               registry.refCount() + model.refCount();
    // Commands and entity lists are counted objects too, reached only through their owners, so
    // their counts are added separately. The inner loop does the same for the constant lists
    // belonging to each list.
    for (const FakeCommand* command : processor.commands()) left += command->refCount();
    for (const auto* list : rootManager.entityLists()) {
        left += list->refCount();
        for (const auto* constList : list->constLists()) left += constList->refCount();
    }
    std::cout << "commands: references left on the road's host objects: " << left << "\n";
}

}  // namespace example
