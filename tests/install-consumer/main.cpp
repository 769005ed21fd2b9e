// A plug-in project built against the installed package: it catches one of the library's
// exported framework exception types, keeps host object ids in a set ordered by the library's
// comparator, and runs a host command through the library's invoker against the installed
// stand-in's service cache, with a command processor of its own.
#include <cstdint>
#include <iostream>
#include <set>
#include <string>

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/model/GUIDCompare.h"
#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/TypeRegistryException.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdCommandInterface.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace {

using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::ICmdCommandInterface;
using orvo::kelda::appfw::ICmdProcessorInterface;
using orvo::kelda::appfw::IURCommandInterface;

// A host object of one interface, as far as this program needs one: the objects live on main's
// stack, so references are only counted, to be checked at the end.
template <class I>
class HostObject : public I {
public:
    // Counting starts at zero, not one, so a balanced object ends at zero again and a release
    // without its addRef shows as a negative number.
    void addRef() override { ++m_references; }
    void release(ZEL::ZELIServiceDisposer**) override { --m_references; }
    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override {
        const bool known = is<ZEL::ZELIServiceInterface>(*id) || is<I>(*id);
        *out = known ? static_cast<I*>(this) : nullptr;
        return known ? 0 : 1;
    }
    std::string getName() override { return "consumer host object"; }
    std::uint64_t getObjectId() override { return 0; }

    int references() const { return m_references; }

private:
    // An id matches only when both 64-bit halves do.
    template <class Interface>
    static bool is(const ZEL::ZELUuid128& id) {
        return Interface::interfaceTypeId()->idFirst == id.first &&
               Interface::interfaceTypeId()->idSecond == id.second;
    }

    int m_references = 0;
};

// "Greet": answers "hello, <name>" as its output "greeting".
class GreetCommand : public HostObject<ICmdCommandInterface> {
public:
    CmdInvocationOptions getOptions() override { return m_options; }
    void setOptions(const CmdInvocationOptions& options) override { m_options = options; }
    // A missing or non-string "name" gives code 1 and returns before the outputs are touched, so
    // outputs of an earlier run would remain.
    void execute(ZEL::ZELResult_24_8& result, const CmdParameters& parameters) override {
        const orvo::kelda::plugin::dromla::DataBunch inputs(parameters);
        ZEL::ZELAny_24_8 name;
        std::string text;
        if (!inputs.queryData("name", name) || !ZEL::readStringAny(name, text)) {
            result.code = 1;
            return;
        }
        // Emptied first, so a second run answers with one greeting instead of two.
        m_outputs = CmdParameters();
        m_outputs.push_back({"greeting", ZEL::makeStringAny("hello, " + text)});
        result.code = 0;
    }
    CmdParameters getOutputParameters() override { return m_outputs; }
    ZEL::ZELAny_24_8 getReturnValue() override { return {}; }
    void getURCommand(ZEL::ZELSmartPointer<IURCommandInterface>&, std::int32_t*,
                      std::int32_t*) override {}
    // The same provider and command name that CommandProcessor::createCommand accepts; the two
    // must agree.
    CmdInvocationContext getInvocationContext() override {
        return {"ORVO.ConsumerPlugin", "Greet", {}};
    }

private:
    CmdInvocationOptions m_options{};
    CmdParameters m_outputs;
};

// Knows the one command "Greet" of "ORVO.ConsumerPlugin".
class CommandProcessor : public HostObject<ICmdProcessorInterface> {
public:
    // The handle is reset before the names are compared, so an unknown provider or command leaves
    // it null rather than holding an older command.
    void createCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                       const CmdInvocationContext& context) override {
        command.reset();
        if (context.provider != "ORVO.ConsumerPlugin" || context.commandName != "Greet") return;
        // Writing ptr directly counts nothing, so the reference the handle will give back is added
        // by hand. Without it the balance check in runsCommand would fail.
        command.ptr = &m_greet;
        m_greet.addRef();
    }
    CmdInvocationOptions defaultOptions(const CmdInvocationContext&) override { return {}; }
    ZEL::ZELSequence<std::uint32_t> getCommandIds() override { return {}; }
    void getCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command, std::uint32_t) override {
        command.reset();
    }
    void addToGenerateList(ZEL::ZELResult_24_8& result,
                           const ZEL::EOM::IEOMObjectSequence&) override {
        result.code = 0;
    }

    // Lets runsCommand read the command's reference count after the run.
    GreetCommand& greet() { return m_greet; }

private:
    GreetCommand m_greet;
};

// The exception is thrown as the registry type and caught by its base, which needs the class
// hierarchy to be recognised across the library boundary. If throwit returned normally the result
// would be false; an exception of an unrelated type would pass through uncaught.
bool catchesFrameworkException() {
    ZEL::Services::TypeRegistry::TypeRegistryException error;
    error.result.code = 7;
    try {
        error.throwit("consumer");
    } catch (const ZEL::ZELUserException_24& raised) {
        std::cout << "caught " << raised.getTypeCode().getName() << '\n';
        return true;
    }
    return false;
}

bool ordersIds() {
    using ZEL::PersistenceFW::CAEData::GUIDDATA;
    // The repeated {2, 1} collapses, so three of the four ids remain. Sorting by first and then
    // second gives {1, 3}, {1, 9}, {2, 1}.
    const std::set<GUIDDATA, orvo::kelda::plugin::dromla::GUIDCompare> ids{
        {2, 1}, {1, 9}, {1, 3}, {2, 1}};
    const std::set<GUIDDATA, orvo::kelda::plugin::dromla::GUIDCompare> expected{
        {1, 3}, {1, 9}, {2, 1}};
    std::cout << "ordered " << ids.size() << " ids\n";
    // Comparing two sets walks them in order with the elements' own equality, so this tests the
    // order as well as the contents.
    return ids.size() == 3 && ids.begin()->second == 3 && ids.rbegin()->first == 2 &&
           ids == expected;
}

bool runsCommand() {
    using orvo::kelda::appfw::Corvelle;
    CommandProcessor processor;
    processor.addRef();
    Corvelle::commandProcessor_.ptr = &processor;  // the cache holds the reference just added
    bool ran = false;
    {
        // The invoker, its result and the greeting live in an inner block so that their references
        // are given back before the counts are read.
        orvo::kelda::plugin::dromla::CmdInvoker greet("Greet", "ORVO.ConsumerPlugin");
        const ZEL::ZELResult_24_8 result = greet.invoke(
            orvo::kelda::plugin::dromla::DataBunch{{"name", ZEL::makeStringAny("plug-in")}});
        ZEL::ZELAny_24_8 greeting;
        std::string text;
        // Evaluation stops at the first failure, so outputs are queried only after code 0.
        // GreetCommand turns "plug-in" into "hello, plug-in".
        ran = result.code == 0 && greet.getOutputParams().queryData("greeting", greeting) &&
              ZEL::readStringAny(greeting, text) && text == "hello, plug-in";
        std::cout << "command answered \"" << text << "\"\n";
    }
    // The cache must let go of the processor while it still exists, since it is a local object;
    // the counts below are final only after this.
    Corvelle::clear();
    const bool balanced = processor.references() == 0 && processor.greet().references() == 0;
    if (!balanced) std::cout << "references not given back\n";
    return ran && balanced;
}

}  // namespace

int main() {
    // A failing step skips the ones after it, so the last line printed before FAILED points to the
    // step that stopped.
    const bool works = catchesFrameworkException() && ordersIds() && runsCommand();
    std::cout << (works ? "installed package works\n" : "installed package FAILED\n");
    return works ? 0 : 1;
}
