#include "Utilities/runtime/LogHelper.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "Utilities/runtime/detail/LoggerLookup.h"
#include "Utilities/runtime/detail/ZELLogImpl.h"
#include "ZEL/Threading/RecursiveMutex_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

constexpr int kInitialBufferSize = 1024;
// The buffer grows by this much beyond what a message needs, so that messages of similar
// length cause no further allocation.
constexpr std::size_t kBufferSlack = 1024;
constexpr std::size_t kPrefixSize = 64;

ZEL::Threading::RecursiveMutex_24_8 s_loggerLookupMutex;

detail::LoggerHandle getLoggerService() {
    static detail::LoggerHandle logger;
    return detail::lookUpLogger(logger, s_loggerLookupMutex);
}

}  // namespace

LogHelper* LogHelper::instance() {
    static LogHelper helper;
    return &helper;
}

LogHelper::LogHelper()
    : m_impl(nullptr),
      m_buffer(new char[kInitialBufferSize]()),
      m_bufferSize(kInitialBufferSize),
      m_enabled(1) {}

LogHelper::~LogHelper() {
    delete m_impl;
    delete[] m_buffer;
}

void LogHelper::logMessage(int level, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list counting;
    va_copy(counting, arguments);
    const int count = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);

    // Sizes are reckoned in std::size_t: a message within the slack of INT_MAX would overflow the
    // int arithmetic of the buffer size. Such a message cannot be held, and is logged as one the
    // formatting rejected: empty.
    const bool fits = count >= 0 && static_cast<std::size_t>(count) + 2 + kBufferSlack <=
                                        static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (fits) {
        const std::size_t need = static_cast<std::size_t>(count) + 2;
        if (need >= static_cast<std::size_t>(m_bufferSize)) {
            const std::size_t size = need + kBufferSlack;
            char* grown = new char[size];
            std::memset(grown, 0, need);
            delete[] m_buffer;
            m_buffer = grown;
            m_bufferSize = static_cast<int>(size);
        }
        std::vsnprintf(m_buffer, static_cast<std::size_t>(m_bufferSize), format, arguments);
    } else {
        m_buffer[0] = '\0';
    }
    va_end(arguments);

    write(std::string(m_buffer), level);
}

void LogHelper::release() {
    delete m_impl;
    m_impl = nullptr;
    m_enabled = 0;
}

void LogHelper::write(const std::string& message, int level) {
    if (m_impl == nullptr) {
        if (m_enabled == 0) return;
        m_impl = new ZELLogImpl(getLoggerService());
    }

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char prefix[kPrefixSize] = {};
    std::snprintf(prefix, sizeof prefix, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);

    m_impl->write(std::string(prefix) + " >> " + message, level);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
