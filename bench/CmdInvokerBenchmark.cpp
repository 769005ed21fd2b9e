// Running a host command through the invoker against the same host calls written by hand. On a
// busy machine compare them with --benchmark_enable_random_interleaving=true, so that both meet
// the same load.

#include <atomic>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/runtime/DataBunch.h"
#include "bench/CountedHostObject.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace {

using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::ICmdCommandInterface;
using orvo::kelda::appfw::ICmdProcessorInterface;
using orvo::kelda::plugin::dromla::CmdInvoker;
using orvo::kelda::plugin::dromla::DataBunch;

using dromla::bench::CountedHostObject;

// A command that looks at its parameters and succeeds.
class BenchCommand : public CountedHostObject<ICmdCommandInterface> {
public:
    CmdInvocationOptions getOptions() override { return m_options; }
    void setOptions(const CmdInvocationOptions& options) override { m_options = options; }
    void execute(ZEL::ZELResult_24_8& result, const CmdParameters& parameters) override {
        benchmark::DoNotOptimize(parameters.size());
        result.code = 0;
    }
    CmdParameters getOutputParameters() override { return CmdParameters(); }
    ZEL::ZELAny_24_8 getReturnValue() override { return ZEL::ZELAny_24_8(); }
    void getURCommand(ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& command,
                      std::int32_t*, std::int32_t*) override {
        command.reset();
    }
    CmdInvocationContext getInvocationContext() override { return CmdInvocationContext(); }

private:
    CmdInvocationOptions m_options{};
};

class BenchProcessor : public CountedHostObject<ICmdProcessorInterface> {
public:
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

private:
    BenchCommand m_command;
};

BenchProcessor& processor() {
    static BenchProcessor* const instance = [] {
        auto* made = new BenchProcessor();
        made->addRef();
        orvo::kelda::appfw::Corvelle::commandProcessor_.ptr = made;
        return made;
    }();
    return *instance;
}

DataBunch threeEntries() {
    return DataBunch{{"length", ZEL::makeStringAny("6")},
                     {"width", ZEL::makeStringAny("7")},
                     {"unit", ZEL::makeStringAny("mm")}};
}

void CmdInvokerInvokeBunch(benchmark::State& state) {
    processor();
    const DataBunch bunch = threeEntries();
    CmdInvoker invoker("Measure", "ORVO.GeometryPlugin");
    for (auto _ : state) {
        const ZEL::ZELResult_24_8 result = invoker.invoke(bunch);
        benchmark::DoNotOptimize(result.code);
    }
}
BENCHMARK(CmdInvokerInvokeBunch);

// The same host calls by hand: the command made once, then the parameters and the run.
void HandWrittenInvokeBunch(benchmark::State& state) {
    processor();
    const DataBunch bunch = threeEntries();
    ZEL::ZELSmartPointer<ICmdCommandInterface> command;
    orvo::kelda::appfw::Corvelle::commandProcessor_->createCommand(
        command, CmdInvocationContext{"ORVO.GeometryPlugin", "Measure", ZEL::ZELIService()});
    for (auto _ : state) {
        ZEL::ZELResult_24_8 result;
        command->execute(result, bunch.toCmdParams());
        benchmark::DoNotOptimize(result.code);
    }
}
BENCHMARK(HandWrittenInvokeBunch);

}  // namespace
