#include "Utilities/runtime/Logger.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>

#include "Utilities/runtime/detail/LoggerLookup.h"
#include "ZEL/Threading/RecursiveMutex_24_8.h"
#include "win/DebugApi.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

// Debug records are enabled at level 0 and below, error records at 3 and below; the value at
// load switches everything off.
constexpr int kDebugLevel = 0;
constexpr int kErrorLevel = 3;
constexpr std::size_t kMaxScopes = 10;

std::int32_t s_level = 2147483647;
bool s_consoleSink = false;
bool s_hostLoggerSink = false;
bool s_debuggerSink = false;
std::set<std::string> s_scopes;  // only ever grows

ZEL::Threading::RecursiveMutex_24_8 s_loggerLookupMutex;

detail::LoggerHandle getLoggerService() {
    static detail::LoggerHandle logger;
    return detail::lookUpLogger(logger, s_loggerLookupMutex);
}

}  // namespace

Logger& Logger::operator=(const Logger&) { return *this; }
Logger& Logger::operator=(Logger&&) noexcept { return *this; }

void Logger::initialize() {
    try {
        const char* filter = std::getenv("DROMLA_LOG_FILTER");
        if (filter == nullptr) return;
        // Leading blanks, a sign and digits; whatever follows them is ignored. No digits, or a
        // number beyond 32 bits, throws and so leaves everything as it was.
        s_level = std::stoi(filter);
        s_hostLoggerSink = true;

        if (const char* args = std::getenv("args")) {
            s_consoleSink = std::strstr(args, "-console") != nullptr;
        }
        if (const char* scopes = std::getenv("DROMLA_LOG_SCOPE")) {
            // Empty pieces count as scope names; a separator at the very end adds none.
            std::istringstream in(scopes);
            std::string piece;
            for (std::size_t read = 0; read < kMaxScopes && std::getline(in, piece, '|'); ++read) {
                s_scopes.insert(piece);
            }
        }
        const char* debugger = std::getenv("OutputDebugString");
        if (debugger != nullptr && std::strcmp(debugger, "true") == 0) s_debuggerSink = true;
    } catch (...) {
        // The plug-in goes on without logging; nothing is reported.
    }
}

void Logger::uninitialize() {}

bool Logger::enableDebugLog() { return s_level <= kDebugLevel; }

bool Logger::enableDebugLog(const std::string& scope) {
    return s_level <= kDebugLevel && (s_scopes.empty() || s_scopes.count(scope) != 0);
}

bool Logger::enableErrorLog() { return s_level <= kErrorLevel; }

// The host log gets every record at its level 1, whatever the record's own level.
void Logger::write(const std::string& message, int /*level*/) {
    if (s_consoleSink) {
        std::cout.write(message.data(), static_cast<std::streamsize>(message.size()));
        std::cout << std::endl;
    }
    if (s_hostLoggerSink) {
        detail::LoggerHandle logger = getLoggerService();
        if (logger) {
            ZEL::ZELResult_24_8 result;
            logger->log(result, message, 1);
        }
    }
    if (s_debuggerSink) {
        OutputDebugStringA(message.c_str());
        OutputDebugStringA("\n");
    }
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
