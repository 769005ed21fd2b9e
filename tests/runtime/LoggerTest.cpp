/*
 * Runs the logging facade against fake sinks: environment variables configure it, and records then
 * go to standard output, the host logger and the debugger output. A typical case sets the
 * variables, calls initialize, and writes a record while capture collects what the sinks received.
 * The variables have to be set before initialize, since that call is where they take effect, and a
 * host logger must be served before a record can reach it. The tables cover parsing of the filter
 * and scope values, and the later cases cover sink order, reference counts, scope records and
 * concurrent writers.
 */
#include "Utilities/runtime/Logger.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/ScopeLog.h"
#include "ZEL/Framework/Logger/ZELILoggerInterface.h"
#include "ZEL/StandIn/KernelHost.h"
#include "fakehost/FakeHostLogger.h"
#include "fakehost/FakeKernelAccess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostFixture.h"
#include "win/StandIn/DebugOutputObserver.h"

// The logging configuration only ever grows in a process and the host logger, once found, stays
// cached until the library unloads: every case runs in a child process of its own, and the
// parent process never configures logging.

namespace {

using dromla::testing::expectInChildProcess;
using dromla::testing::FakeHostLogger;
using dromla::testing::FakeKernelAccess;
using dromla::testing::HostFixture;
using orvo::kelda::plugin::dromla::Logger;
using orvo::kelda::plugin::dromla::ScopeLog;
using LoggerInterface = ZEL::Framework::Logger::ZELILoggerInterface;

const char* const kFilter = "DROMLA_LOG_FILTER";
const char* const kArgs = "args";
const char* const kScope = "DROMLA_LOG_SCOPE";
const char* const kDebugger = "OutputDebugString";

// Sets the variable, or unsets it for a null value.
void setVariable(const char* name, const char* value) {
    // Null and empty are different inputs: null removes the variable, "" leaves it set to an empty
    // value. The filter table has a row for both.
    if (value == nullptr) {
        unsetenv(name);
    } else {
        // The last argument makes setenv replace an existing value. With 0, a second configuration
        // in the same process would silently keep the first one's values.
        setenv(name, value, 1);
    }
}

// Sets all four variables together, so a null argument also clears what an earlier call or the
// inherited environment left behind. The parameters share one type, so a swapped order compiles
// without complaint.
void setLoggingEnvironment(const char* filter, const char* args, const char* scope,
                           const char* debugger) {
    setVariable(kFilter, filter);
    setVariable(kArgs, args);
    setVariable(kScope, scope);
    setVariable(kDebugger, debugger);
}

// What each sink received while the probe ran.
struct SinkOutput {
    std::string console;
    std::vector<FakeHostLogger::Line> host;
    // One entry per observer call, not per record: a record "note" shows up as the two entries
    // "note" and "\n".
    std::vector<std::string> debugger;
};

class LoggerTest : public HostFixture {
protected:
    // Serves a fresh host logger through the kernel access entry point.
    FakeHostLogger& installHostLogger() {
        auto& logger = make<FakeHostLogger>();
        auto& access = make<FakeKernelAccess>();
        access.serve<LoggerInterface>(logger);
        // Kept so that a case can later inspect the requested keys or delay the answer.
        m_access = &access;
        ZEL::StandIn::installKernelAccess(
            access.handle<ZEL::Framework::ZELIKernelAccessInterface>());
        return logger;
    }
    // Dereferences the pointer, so installHostLogger has to run earlier in the same case.
    FakeKernelAccess& kernelAccess() { return *m_access; }

    // Runs `write` with standard output and the debugger output captured, and reports what
    // every sink received during it (the host part: lines that arrived during it).
    static SinkOutput capture(FakeHostLogger* logger, const std::function<void()>& write) {
        // Lines that arrived before the probe are cut off by this count: with three lines before
        // and four after, the result holds just the fourth. A null logger leaves the host part
        // empty.
        const std::size_t hostBefore = logger != nullptr ? logger->lines().size() : 0;
        SinkOutput output;
        WinStandIn::setDebugOutputObserver(
            [&output](const std::string& text) { output.debugger.push_back(text); });
        ::testing::internal::CaptureStdout();
        write();
        output.console = ::testing::internal::GetCapturedStdout();
        // The observer refers to the local output, so it is removed before the function returns. A
        // later debugger write would otherwise reach an object that no longer exists.
        WinStandIn::setDebugOutputObserver({});
        if (logger != nullptr) {
            // Both iterators below must come from the same vector, hence the local copy. The cast
            // gives the offset the signed type that iterator arithmetic works with.
            const std::vector<FakeHostLogger::Line> lines = logger->lines();
            output.host.assign(lines.begin() + static_cast<std::ptrdiff_t>(hostBefore),
                               lines.end());
        }
        return output;
    }

private:
    // Stays null in cases that build their own kernel access instead of calling installHostLogger.
    FakeKernelAccess* m_access = nullptr;
};

struct FilterRow {
    // Becomes part of the test name, so it must be unique within the table and consist of letters,
    // digits and underscores.
    const char* name;
    const char* filter;  // null: unset
    bool debug;
    bool error;
    bool configured;  // the filter parsed: the host logger sink is on and the rest was read
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the row in a failure, so
// it has to live in the row's namespace. The null check matters because streaming a null character
// pointer is undefined.
void PrintTo(const FilterRow& row, std::ostream* out) {
    *out << "DROMLA_LOG_FILTER=" << (row.filter != nullptr ? row.filter : "(unset)");
}

class LoggerFilterTest : public LoggerTest, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(LoggerFilterTest, FilterGivesTheEnableAnswersAndTheSinks) {
    expectInChildProcess([this] {
        const FilterRow& row = GetParam();
        // Every other variable would switch a sink on if it were read.
        setLoggingEnvironment(row.filter, "-console", nullptr, "true");
        // Served in every row, so an empty host part means that the sink did not write, not that
        // there was no logger to find.
        FakeHostLogger& logger = installHostLogger();

        Logger::initialize();
        EXPECT_EQ(Logger::enableDebugLog(), row.debug);
        EXPECT_EQ(Logger::enableErrorLog(), row.error);

        // The record is expected in every configured row, even for filter "4" where both enable
        // answers are false: the answers do not gate write.
        const SinkOutput output = capture(&logger, [] { Logger::write("record", 5); });
        if (row.configured) {
            EXPECT_EQ(output.console, "record\n");
            ASSERT_EQ(output.host.size(), 1u);
            EXPECT_EQ(output.host[0].text, "record");
            // The three sinks receive the line end differently: the console gets it after the
            // text, the debugger as a separate call, and the host logger not at all.
            EXPECT_EQ(output.debugger, (std::vector<std::string>{"record", "\n"}));
        } else {
            EXPECT_EQ(output.console, "");
            EXPECT_TRUE(output.host.empty());
            EXPECT_TRUE(output.debugger.empty());
            // Stronger than an empty host part: without a configuration the kernel access must not
            // even be asked.
            EXPECT_TRUE(kernelAccess().requestedKeys().empty())
                << "no sink may look for the logger";
        }
    });
}

// The rows fix both thresholds: debug holds for 0 and -1 but not for 2, error holds up to 3 and
// fails at 4. Parsing reads a leading number, so "2abc" counts as 2 and " 3" as 3, while "abc" and
// "" are rejected. The last two rows lie one step outside the 32-bit range and must be rejected,
// not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Table, LoggerFilterTest,
    ::testing::Values(FilterRow{"Unset", nullptr, false, false, false},
                      FilterRow{"Zero", "0", true, true, true},
                      FilterRow{"Three", "3", false, true, true},
                      FilterRow{"Four", "4", false, false, true},
                      FilterRow{"MinusOne", "-1", true, true, true},
                      FilterRow{"TrailingText", "2abc", false, true, true},
                      FilterRow{"LeadingBlank", " 3", false, true, true},
                      FilterRow{"NoDigits", "abc", false, false, false},
                      FilterRow{"Empty", "", false, false, false},
                      FilterRow{"BeyondInt32", "2147483648", false, false, false},
                      FilterRow{"BelowInt32", "-2147483649", false, false, false}),
    [](const ::testing::TestParamInfo<FilterRow>& info) { return info.param.name; });

class LoggerRejectedFilterTest : public LoggerTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(LoggerRejectedFilterTest, RejectedFilterKeepsTheEarlierConfigurationWhole) {
    // GetParam is a static member, so the lambda can call it without capturing this.
    expectInChildProcess([] {
        // The state to be preserved: level 0, console sink on, scope set holding "a", debugger
        // sink off.
        setLoggingEnvironment("0", "-console", "a", nullptr);
        Logger::initialize();

        // Each variable would change something if it were read after the rejected filter.
        setLoggingEnvironment(GetParam(), "no console", "x", "true");
        Logger::initialize();
        EXPECT_TRUE(Logger::enableDebugLog()) << "the level stays 0";
        EXPECT_TRUE(Logger::enableDebugLog("a"));
        EXPECT_FALSE(Logger::enableDebugLog("x")) << "the scopes were not read";
        // No kernel access is installed in this case, so there is no host logger to pass.
        const SinkOutput output = capture(nullptr, [] { Logger::write("still", 0); });
        EXPECT_EQ(output.console, "still\n") << "args was not read";
        EXPECT_TRUE(output.debugger.empty()) << "OutputDebugString was not read";
    });
}

// These are the values the filter table marks as not configured, apart from the unset variable.
INSTANTIATE_TEST_SUITE_P(Values, LoggerRejectedFilterTest,
                         ::testing::Values("abc", "", "2147483648", "-2147483649"));

TEST_F(LoggerTest, ConsoleSinkFollowsArgsAtEveryInitialize) {
    expectInChildProcess([] {
        // Reconfigures and reports whether a probe record reaches the console. The calls below
        // build on one another, because an unset args keeps the state the previous call left.
        const auto consoleShows = [](const char* args) {
            setLoggingEnvironment("4", args, nullptr, nullptr);
            Logger::initialize();
            // Comparing the whole text means that a record printed twice would fail the positive
            // expectations too.
            return capture(nullptr, [] { Logger::write("line", 0); }).console == "line\n";
        };
        // The option is found as a plain, case-sensitive substring: "a-consoleb" matches in the
        // middle of a word, "-Console" does not. A set value without it switches the sink off
        // again.
        EXPECT_TRUE(consoleShows("x -console y"));
        EXPECT_FALSE(consoleShows("x -Console"));
        EXPECT_TRUE(consoleShows("a-consoleb"));
        EXPECT_FALSE(consoleShows("-consol"));
        // Unset: the console sink keeps what it was.
        EXPECT_FALSE(consoleShows(nullptr));
        // Switches the sink on so that the next call tests the unset variable from the other side:
        // the earlier one kept it off, this one must keep it on.
        EXPECT_TRUE(consoleShows("-console"));
        EXPECT_TRUE(consoleShows(nullptr));
    });
}

struct ScopeRow {
    const char* name;
    const char* scopes;
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
};

void PrintTo(const ScopeRow& row, std::ostream* out) { *out << "DROMLA_LOG_SCOPE=" << row.scopes; }

class LoggerScopeTest : public LoggerTest, public ::testing::WithParamInterface<ScopeRow> {};

TEST_P(LoggerScopeTest, ScopeVariableGivesTheScopeSet) {
    expectInChildProcess([] {
        // The filter has to be "0", because at level 1 the scoped debug answer is false whatever
        // the set holds.
        setLoggingEnvironment("0", nullptr, GetParam().scopes, nullptr);
        Logger::initialize();
        for (const std::string& scope : GetParam().enabled) {
            EXPECT_TRUE(Logger::enableDebugLog(scope)) << "scope '" << scope << "'";
        }
        // These checks mean something only because every row adds at least one name. With an empty
        // set, every scope would be enabled.
        for (const std::string& scope : GetParam().disabled) {
            EXPECT_FALSE(Logger::enableDebugLog(scope)) << "scope '" << scope << "'";
        }
    });
}

// The text is split at "|", so "a|b||c" gives "a", "b", the empty name and "c", while nothing is
// added for the end after "a|". With eleven names the last is dropped and not glued to the tenth,
// which is why both "n11" and "n10|n11" are listed as disabled.
INSTANTIATE_TEST_SUITE_P(
    Table, LoggerScopeTest,
    ::testing::Values(
        ScopeRow{"EmptyPieceBetweenSeparators", "a|b||c", {"a", "b", "", "c"}, {"d", "a|b"}},
        ScopeRow{"TrailingSeparatorAddsNothing", "a|", {"a"}, {"", "a|"}},
        ScopeRow{"LeadingSeparatorAddsTheEmptyName", "|a", {"", "a"}, {"b"}},
        ScopeRow{"PiecesAreNotTrimmed", " a |b", {" a ", "b"}, {"a"}},
        ScopeRow{"ElevenNamesGiveTheFirstTen",
                 "n1|n2|n3|n4|n5|n6|n7|n8|n9|n10|n11",
                 {"n1", "n5", "n10"},
                 {"n11", "n10|n11"}},
        ScopeRow{"CaseSensitive", "Tasks", {"Tasks"}, {"tasks", "TASKS"}}),
    [](const ::testing::TestParamInfo<ScopeRow>& info) { return info.param.name; });

TEST_F(LoggerTest, ScopedDebugQueryNeedsLevelZeroAndAMatchingOrEmptySet) {
    expectInChildProcess([] {
        setLoggingEnvironment("0", nullptr, nullptr, nullptr);
        Logger::initialize();
        EXPECT_TRUE(Logger::enableDebugLog("x")) << "an empty set enables every scope";

        // The first name turns the set from open to restrictive: "x" was enabled a moment ago and
        // now is not.
        setLoggingEnvironment("0", nullptr, "a", nullptr);
        Logger::initialize();
        EXPECT_FALSE(Logger::enableDebugLog("x"));
        EXPECT_TRUE(Logger::enableDebugLog("a"));

        // Scopes only accumulate: 'a' stays when 'x' comes.
        setLoggingEnvironment("0", nullptr, "x", nullptr);
        Logger::initialize();
        EXPECT_TRUE(Logger::enableDebugLog("x"));
        EXPECT_TRUE(Logger::enableDebugLog("a"));

        // "x" is still in the set, so the false answer comes from the level alone. Errors stay
        // enabled, since 1 is within their threshold.
        setLoggingEnvironment("1", nullptr, nullptr, nullptr);
        Logger::initialize();
        EXPECT_FALSE(Logger::enableDebugLog("x"));
        EXPECT_FALSE(Logger::enableDebugLog());
        EXPECT_TRUE(Logger::enableErrorLog());
    });
}

TEST_F(LoggerTest, DebuggerSinkNeedsExactlyTrueAndStaysOn) {
    expectInChildProcess([] {
        const auto debuggerLines = [](const char* value) {
            setLoggingEnvironment("5", nullptr, nullptr, value);
            Logger::initialize();
            return capture(nullptr, [] { Logger::write("note", 0); }).debugger;
        };
        // The rejected values come first. Once "true" has switched the sink on it stays on, and a
        // later value could no longer show that it was refused.
        EXPECT_TRUE(debuggerLines("TRUE").empty());
        EXPECT_TRUE(debuggerLines("1").empty());
        EXPECT_TRUE(debuggerLines("true ").empty());
        EXPECT_EQ(debuggerLines("true"), (std::vector<std::string>{"note", "\n"}));
        // Sinks that are on are never switched off again.
        EXPECT_EQ(debuggerLines("false"), (std::vector<std::string>{"note", "\n"}));
        EXPECT_EQ(debuggerLines(nullptr), (std::vector<std::string>{"note", "\n"}));
    });
}

TEST_F(LoggerTest, DebuggerOutputWithoutAnObserverGoesToStandardError) {
    expectInChildProcess([] {
        setLoggingEnvironment("0", nullptr, nullptr, "true");
        Logger::initialize();
        // Makes sure that no observer is set, which is the condition for the fallback to standard
        // error.
        WinStandIn::setDebugOutputObserver({});
        ::testing::internal::CaptureStderr();
        Logger::write("to the debugger", 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to the debugger\n");
    });
}

TEST_F(LoggerTest, SinksWriteInOrderAndTheHostLoggerAlwaysGetsLevelOne) {
    expectInChildProcess([this] {
        setLoggingEnvironment("0", "-console", nullptr, "true");
        Logger::initialize();
        // Installed after initialize on purpose: the sink looks for the logger when a record is
        // written, not when logging is configured.
        FakeHostLogger& logger = installHostLogger();

        // Standard output goes to a buffer the other sinks can look into while they write.
        std::ostringstream console;
        // The buffer is swapped by hand because the GoogleTest capture hands over its text only at
        // the end, while the observer has to read the console text in the middle of a write.
        std::streambuf* original = std::cout.rdbuf(console.rdbuf());
        std::vector<std::string> seenByDebugger;
        WinStandIn::setDebugOutputObserver([&](const std::string& text) {
            // Each entry is a snapshot of what the other two sinks already hold at the moment the
            // debugger is called.
            seenByDebugger.push_back(text + " after console='" + console.str() +
                                     "' host=" + std::to_string(logger.lines().size()));
        });
        // The levels 7, -2 and 3 all differ from 1, so the level the host logger reports cannot be
        // the caller's.
        Logger::write("alpha", 7);
        Logger::write("beta", -2);
        // The temporary ends with this statement, so its record is written before the observer is
        // removed below.
        ScopeLog(3).stream() << "gamma";
        WinStandIn::setDebugOutputObserver({});
        // Must happen before the local stream is destroyed, or std::cout would keep pointing at
        // its dead buffer.
        std::cout.rdbuf(original);

        const std::vector<FakeHostLogger::Line> lines = logger.lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, "alpha");
        EXPECT_EQ(lines[1].text, "beta");
        EXPECT_EQ(lines[2].text, "gamma");
        for (const FakeHostLogger::Line& line : lines) EXPECT_EQ(line.level, 1);
        EXPECT_EQ(console.str(), "alpha\nbeta\ngamma\n");
        // Three records with two debugger calls each, text and line end. Index 4 is therefore the
        // text of the third record, and its snapshot already shows all three records in both other
        // sinks.
        ASSERT_EQ(seenByDebugger.size(), 6u);
        EXPECT_EQ(seenByDebugger[0], "alpha after console='alpha\n' host=1");
        EXPECT_EQ(seenByDebugger[1], "\n after console='alpha\n' host=1");
        EXPECT_EQ(seenByDebugger[4], "gamma after console='alpha\nbeta\ngamma\n' host=3");
    });
}

TEST_F(LoggerTest, HostLoggerIsLookedForUntilFoundThenKeptWithOneReference) {
    expectInChildProcess([this] {
        setLoggingEnvironment("0", nullptr, nullptr, nullptr);
        Logger::initialize();

        Logger::write("before any kernel access", 0);  // nothing to ask: dropped

        auto& access = make<FakeKernelAccess>();
        ZEL::StandIn::installKernelAccess(
            access.handle<ZEL::Framework::ZELIKernelAccessInterface>());
        // This lookup reaches the kernel access but finds nothing, and the failure is not
        // remembered: the next record asks again.
        Logger::write("before the logger exists", 0);
        ASSERT_EQ(access.requestedKeys(),
                  (std::vector<std::string>{"ZEL.Framework.Logger.ZELILogger"}));

        auto& logger = make<FakeHostLogger>();
        access.serve<LoggerInterface>(logger);
        Logger::write("first", 0);
        Logger::write("second", 0);
        // One request failed and one succeeded; "second" was served from the cache.
        EXPECT_EQ(access.requestedKeys().size(), 2u) << "a logger once found is not asked again";
        const std::vector<FakeHostLogger::Line> lines = logger.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, "first");
        EXPECT_EQ(lines[1].text, "second");
        // The reference taken for each record went back; the cache keeps one.
        EXPECT_EQ(logger.refCount(), 1);
        EXPECT_EQ(access.refCount(), 1) << "only the kernel's own reference";
    });
}

TEST_F(LoggerTest, ScopeLogWritesWhenItEndsAndOncePerSink) {
    expectInChildProcess([] {
        setLoggingEnvironment("0", "-console", nullptr, nullptr);
        Logger::initialize();
        const SinkOutput output = capture(nullptr, [] {
            { ScopeLog empty(0); }
            {
                ScopeLog record(0);
                record.stream() << "first " << 1;
                // Writes the text collected so far and empties the record, so the end of the scope
                // writes just "second".
                record.sink();
                record.stream() << "second";
            }
            {
                ScopeLog source(0);
                source.stream() << "moved";
                // Declared after source, so it is destroyed before it.
                ScopeLog target(std::move(source));
                target.stream() << " on";
            }  // target ends first with the text, then the emptied source
        });
        // In order: "\n" from the empty record, "first 1\n" from the explicit sink call,
        // "second\n" from that record's end, "moved on\n" from target, and "\n" from the emptied
        // source, which still writes.
        EXPECT_EQ(output.console, "\nfirst 1\nsecond\nmoved on\n\n");
    });
}

// Records written from several threads at once; CI runs this under ThreadSanitizer too.
class LoggerThreadTest : public LoggerTest {};

TEST_F(LoggerThreadTest, ConcurrentFirstRecordsLookTheLoggerUpOnce) {
    expectInChildProcess([this] {
        setLoggingEnvironment("0", nullptr, nullptr, nullptr);
        Logger::initialize();
        FakeHostLogger& logger = installHostLogger();
        // A slow first lookup: every writer arrives while it is still under way.
        kernelAccess().setAnswerDelay(std::chrono::milliseconds(20));

        constexpr int kThreads = 8;
        constexpr int kRecords = 50;
        std::atomic<int> ready{0};
        std::vector<std::thread> writers;
        for (int thread = 0; thread < kThreads; ++thread) {
            writers.emplace_back([thread, &ready] {
                // A start gate: each thread counts itself in and then spins until all eight have
                // arrived, so that their first records collide.
                ++ready;
                while (ready.load() < kThreads) std::this_thread::yield();
                for (int record = 0; record < kRecords; ++record) {
                    ScopeLog(0).stream() << "thread " << thread << " record " << record;
                }
            });
        }
        // All writers must be finished before the counts are read, and destroying a thread that
        // was not joined would terminate the process.
        for (std::thread& writer : writers) writer.join();

        // 8 threads with 50 records each make 400 lines, none lost and none doubled.
        EXPECT_EQ(logger.lines().size(), static_cast<std::size_t>(kThreads * kRecords));
        EXPECT_EQ(kernelAccess().requestedKeys().size(), 1u);
        EXPECT_EQ(logger.refCount(), 1);
    });
}

}  // namespace
