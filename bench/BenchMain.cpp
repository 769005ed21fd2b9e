// The benchmarks' main: Google Benchmark's own, except that a run that ended with an error (a
// benchmark that found its work not done) makes the exit code 1, so that scripts notice it.

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Passes everything on to the reporter chosen by the flags and remembers the failed runs.
class FailureNotingReporter : public benchmark::BenchmarkReporter {
public:
    explicit FailureNotingReporter(benchmark::BenchmarkReporter& shown) : m_shown(shown) {}

    bool ReportContext(const Context& context) override { return m_shown.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) m_failures += run.error_occurred ? 1 : 0;
        m_shown.ReportRuns(runs);
    }
    void Finalize() override { m_shown.Finalize(); }

    int failures() const noexcept { return m_failures; }

private:
    benchmark::BenchmarkReporter& m_shown;
    int m_failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The library keeps the default reporter for the life of the process.
    FailureNotingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failures() == 0) return 0;
    std::fprintf(stderr, "%d benchmark run(s) failed\n", reporter.failures());
    return 1;
}
