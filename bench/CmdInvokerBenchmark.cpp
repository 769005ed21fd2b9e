// Running a host command through the invoker against the same host calls written by hand. On a
// busy machine compare them with --benchmark_enable_random_interleaving=true, so that both meet
// the same load. Every run installs its own command processor and takes it back at its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/runtime/DataBunch.h"
#include "bench/CountedHostObject.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace {

using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::CmdParameter;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::ICmdCommandInterface;
using orvo::kelda::appfw::ICmdProcessorInterface;
using orvo::kelda::plugin::dromla::CmdInvoker;
using orvo::kelda::plugin::dromla::DataBunch;

using dromla::bench::CountedHostObject;

// A command that counts its runs with the expected number of parameters, and succeeds.
class BenchCommand : public CountedHostObject<ICmdCommandInterface> {
public:
    explicit BenchCommand(std::size_t parameters) : m_parameters(parameters) {}
    CmdInvocationOptions getOptions() override { return m_options; }
    void setOptions(const CmdInvocationOptions& options) override { m_options = options; }
    void execute(ZEL::ZELResult_24_8& result, const CmdParameters& parameters) override {
        if (parameters.size() == m_parameters) ++m_runs;
        result.code = 0;
    }
    CmdParameters getOutputParameters() override { return CmdParameters(); }
    ZEL::ZELAny_24_8 getReturnValue() override { return ZEL::ZELAny_24_8(); }
    void getURCommand(ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& command,
                      std::int32_t*, std::int32_t*) override {
        command.reset();
    }
    CmdInvocationContext getInvocationContext() override { return CmdInvocationContext(); }

    std::int64_t runs() const noexcept { return m_runs; }

private:
    CmdInvocationOptions m_options{};
    std::size_t m_parameters;
    std::int64_t m_runs = 0;
};

class BenchProcessor : public CountedHostObject<ICmdProcessorInterface> {
public:
    explicit BenchProcessor(std::size_t parameters) : m_command(parameters) {}
    void createCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                       const CmdInvocationContext&) override {
        m_command.addRef();
        command.ptr = &m_command;
    }
    CmdInvocationOptions defaultOptions(const CmdInvocationContext&) override {
        return CmdInvocationOptions{};
    }
    ZEL::ZELSequence<std::uint32_t> getCommandIds() override {
        return ZEL::ZELSequence<std::uint32_t>();
    }
    void getCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command, std::uint32_t) override {
        command.reset();
    }
    void addToGenerateList(ZEL::ZELResult_24_8& result,
                           const ZEL::EOM::IEOMObjectSequence&) override {
        result.code = 0;
    }

    const BenchCommand& command() const { return m_command; }

private:
    BenchCommand m_command;
};

// The run's processor in the host service cache while this lives.
class InstalledProcessor {
public:
    explicit InstalledProcessor(BenchProcessor& processor) {
        Corvelle::commandProcessor_ = processor.handle<ICmdProcessorInterface>();
    }
    ~InstalledProcessor() { Corvelle::commandProcessor_.reset(); }
    InstalledProcessor(const InstalledProcessor&) = delete;
    InstalledProcessor& operator=(const InstalledProcessor&) = delete;
};

// Marks the run failed unless the command ran once per iteration, with its parameters, and
// every handle on the host objects was given back.
void checkCommandRan(benchmark::State& state, const BenchProcessor& processor) {
    if (processor.command().runs() != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("the command did not run once per iteration with its parameters");
    else if (processor.references() != 0 || processor.command().references() != 0)
        state.SkipWithError("a handle on the run's host objects was kept");
}

// The run's entries, in ascending name order: the first `count` of ten.
std::vector<CmdParameter> entries(std::int64_t count) {
    static const char* const kEntries[][2] = {
        {"angle", "30"}, {"count", "4"},  {"depth", "5"},     {"height", "8"}, {"length", "6"},
        {"offset", "1"}, {"radius", "2"}, {"thickness", "3"}, {"unit", "mm"},  {"width", "7"}};
    std::vector<CmdParameter> made;
    for (std::int64_t i = 0; i < count; ++i)
        made.push_back(CmdParameter{kEntries[i][0], ZEL::makeStringAny(kEntries[i][1])});
    return made;
}

std::size_t entryCount(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void CmdInvokerInvokeBunch(benchmark::State& state) {
    BenchProcessor processor(entryCount(state));
    {
        const InstalledProcessor installed(processor);
        DataBunch bunch;
        for (const CmdParameter& entry : entries(state.range(0)))
            bunch.setData(entry.name, entry.value);
        CmdInvoker invoker("Measure", "ORVO.GeometryPlugin");
        for (auto _ : state) {
            const ZEL::ZELResult_24_8 result = invoker.invoke(bunch);
            benchmark::DoNotOptimize(result.code);
        }
    }
    checkCommandRan(state, processor);
}
BENCHMARK(CmdInvokerInvokeBunch)->Arg(3)->Arg(10);

// The same host calls by hand: the command made once, then per run the parameter list built
// from the same values in the same (ascending name) order, and the run.
void HandWrittenInvokeBunch(benchmark::State& state) {
    BenchProcessor processor(entryCount(state));
    {
        const InstalledProcessor installed(processor);
        const std::vector<CmdParameter> values = entries(state.range(0));
        ZEL::ZELSmartPointer<ICmdCommandInterface> command;
        Corvelle::commandProcessor_->createCommand(
            command, CmdInvocationContext{"ORVO.GeometryPlugin", "Measure", ZEL::ZELIService()});
        for (auto _ : state) {
            CmdParameters parameters;
            parameters.reserve(values.size());
            for (const CmdParameter& value : values) parameters.push_back(value);
            ZEL::ZELResult_24_8 result;
            command->execute(result, parameters);
            benchmark::DoNotOptimize(result.code);
        }
    }
    checkCommandRan(state, processor);
}
BENCHMARK(HandWrittenInvokeBunch)->Arg(3)->Arg(10);

}  // namespace
