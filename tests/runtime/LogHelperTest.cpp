#include "Utilities/runtime/LogHelper.h"

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEL/Framework/Logger/ZELILoggerInterface.h"
#include "ZEL/StandIn/KernelHost.h"
#include "fakehost/FakeHostLogger.h"
#include "fakehost/FakeKernelAccess.h"
#include "tests/runtime/FormatCountOverride.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogHelperAccess.h"

// The timestamped log caches the host logger it finds for the rest of the process, so every
// case that writes runs in a child process; each case makes its own log object.

namespace {

using dromla::testing::expectInChildProcess;
using dromla::testing::FakeHostLogger;
using dromla::testing::FakeKernelAccess;
using dromla::testing::FormatCountOverride;
using dromla::testing::HostFixture;
using LoggerInterface = ZEL::Framework::Logger::ZELILoggerInterface;

// A log object of the test's own (the constructor is for derived classes), and its buffer size.
class TestLog : public orvo::kelda::plugin::dromla::LogHelper {
public:
    TestLog() = default;
    ~TestLog() = default;
    int bufferSize() const { return dromla::testing::LogHelperAccess::bufferSize(*this); }
};

// The prefix of a line written at `when`: the local date and time, then " >> ".
std::string prefixAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char prefix[32];
    std::strftime(prefix, sizeof prefix, "%Y-%m-%d %H:%M:%S >> ", &local);
    return prefix;
}

// The log reads the real clock, so a test reads it before and after writing: a line is right
// when it carries `message` behind the prefix of any second in between, which also holds when
// the writing crosses a second, a minute or midnight.
class ClockBracket {
public:
    ClockBracket() : m_before(std::time(nullptr)) {}
    // Ends the bracket; call it once everything to check is written.
    void close() { m_after = std::time(nullptr); }

    ::testing::AssertionResult holds(const std::string& line, const std::string& message) const {
        for (std::time_t when = m_before; when <= m_after; ++when) {
            if (line == prefixAt(when) + message) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "\"" << line.substr(0, 80) << "\" is not \"" << message.substr(0, 40)
               << "\" written between " << prefixAt(m_before) << "and " << prefixAt(m_after);
    }

private:
    std::time_t m_before;
    std::time_t m_after = 0;
};

class LogHelperTest : public HostFixture {
protected:
    FakeHostLogger& installHostLogger() {
        auto& logger = make<FakeHostLogger>();
        auto& access = make<FakeKernelAccess>();
        access.serve<LoggerInterface>(logger);
        ZEL::StandIn::installKernelAccess(
            access.handle<ZEL::Framework::ZELIKernelAccessInterface>());
        return logger;
    }

    static std::vector<std::string> texts(const FakeHostLogger& logger) {
        std::vector<std::string> result;
        for (const FakeHostLogger::Line& line : logger.lines()) result.push_back(line.text);
        return result;
    }
};

TEST_F(LogHelperTest, InstanceIsOneObject) {
    EXPECT_NE(TestLog::instance(), nullptr);
    EXPECT_EQ(TestLog::instance(), TestLog::instance());
}

TEST_F(LogHelperTest, LineIsLocalTimePrefixThenFormattedMessageWithTheCallersLevel) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        ClockBracket clock;
        TestLog log;
        log.logMessage(4, "%s has %d parts", "model", 12);
        for (const int level : {0, 3, 7, -5}) log.logMessage(level, "level %d", level);
        clock.close();

        const std::vector<FakeHostLogger::Line> lines = logger.lines();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_TRUE(clock.holds(lines[0].text, "model has 12 parts"));
        EXPECT_EQ(lines[0].level, 4);
        EXPECT_EQ(lines[1].level, 0);
        EXPECT_EQ(lines[2].level, 3);
        EXPECT_EQ(lines[3].level, 7);
        EXPECT_EQ(lines[4].level, -5);
        EXPECT_TRUE(clock.holds(lines[4].text, "level -5"));
    });
}

TEST_F(LogHelperTest, SystemClockGivesTodaysDateInTheFixedForm) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        ClockBracket clock;
        TestLog log;
        log.logMessage(1, "now");
        clock.close();

        const std::vector<std::string> lines = texts(logger);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], ::testing::MatchesRegex(
                                  "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} >> now"));
        EXPECT_TRUE(clock.holds(lines[0], "now"));
    });
}

TEST_F(LogHelperTest, BufferGrowsOnlyWhenAMessageNeedsItAndNeverShrinks) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        ClockBracket clock;
        TestLog log;
        EXPECT_EQ(log.bufferSize(), 1024);

        const std::string fits(1021, 'a');
        log.logMessage(0, "%s", fits.c_str());
        EXPECT_EQ(log.bufferSize(), 1024);

        const std::string grows(1022, 'b');
        log.logMessage(0, "%s", grows.c_str());
        EXPECT_EQ(log.bufferSize(), 2048);

        log.logMessage(0, "short");
        EXPECT_EQ(log.bufferSize(), 2048);

        const std::string large(5000, 'c');
        log.logMessage(0, "%s", large.c_str());
        EXPECT_EQ(log.bufferSize(), 5002 + 1024);
        clock.close();

        const std::vector<std::string> lines = texts(logger);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_TRUE(clock.holds(lines[0], fits));
        EXPECT_TRUE(clock.holds(lines[1], grows));
        EXPECT_TRUE(clock.holds(lines[2], "short"));
        EXPECT_TRUE(clock.holds(lines[3], large));
    });
}

TEST_F(LogHelperTest, AFormatTheFormattingRejectsGivesAnEmptyMessage) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        ClockBracket clock;
        TestLog log;
        log.logMessage(0, "%s", "earlier text");
        // In the "C" locale a wide character beyond ASCII cannot be converted: formatting fails.
        log.logMessage(2, "%ls", L"\u00e9t\u00e9");
        clock.close();
        EXPECT_EQ(log.bufferSize(), 1024);

        const std::vector<FakeHostLogger::Line> lines = logger.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(clock.holds(lines[1].text, "")) << "no trace of the earlier message";
        EXPECT_EQ(lines[1].level, 2);
    });
}

TEST_F(LogHelperTest, AMessageTooLongForTheBufferSizeIsLoggedEmpty) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        ClockBracket clock;
        TestLog log;
        // The formatting counts this message as what it is, two gigabytes of padding and a digit,
        // without walking them.
        static const char format[] = "%*d";
        const int width = std::numeric_limits<int>::max() - 1000;
        const FormatCountOverride count(format, width);
        log.logMessage(3, format, width, 7);
        clock.close();
        EXPECT_EQ(log.bufferSize(), 1024);

        const std::vector<FakeHostLogger::Line> lines = logger.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(clock.holds(lines[0].text, ""));
        EXPECT_EQ(lines[0].level, 3);
    });
}

TEST_F(LogHelperTest, ReleaseSwitchesTheLogOffForGoodAndLetsTheLoggerGo) {
    expectInChildProcess([this] {
        FakeHostLogger& logger = installHostLogger();
        TestLog log;
        log.logMessage(0, "kept");
        EXPECT_EQ(logger.refCount(), 2) << "the facility's cache and the sink";

        log.release();
        EXPECT_EQ(logger.refCount(), 1) << "the sink gave its reference back";
        log.logMessage(0, "dropped");
        log.release();
        log.logMessage(0, "dropped again");
        ASSERT_EQ(logger.lines().size(), 1u);

        TestLog releasedFirst;
        releasedFirst.release();
        releasedFirst.logMessage(0, "never");
        EXPECT_EQ(logger.lines().size(), 1u);
    });
}

TEST_F(LogHelperTest, NoHostLoggerAtTheFirstLineMeansNoLineEver) {
    expectInChildProcess([this] {
        TestLog log;
        log.logMessage(0, "nobody listens");

        FakeHostLogger& logger = installHostLogger();
        log.logMessage(0, "still nobody");
        EXPECT_TRUE(logger.lines().empty());

        // The lookup itself is repeated for the next sink: a new log object finds the logger.
        TestLog later;
        later.logMessage(0, "heard");
        EXPECT_EQ(logger.lines().size(), 1u);
    });
}

}  // namespace
