// The plug-in's timestamped host log: printf-style lines, prefixed with the local time, written
// to the host logger with the caller's level.
#pragma once

#include <string>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

class LogImpl;

// One process-wide object without a filter. Its sink is made at the first line with whatever
// host logger can be found then: without one every line is dropped for good, and so is every
// line after `release`. The format buffer is reused for every message and only grows. Not
// guarded: use it from one thread at a time. Nothing here throws but allocation.
class DROMLA_API LogHelper {
public:
    // The one object, made on first use (thread-safe) and destroyed when the library unloads.
    static LogHelper* instance();

    // Formats the message like printf and writes it as one line with `level` unchanged. A format
    // the formatting functions reject gives an empty message.
    void logMessage(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Deletes the sink (releasing its logger) and switches the object off for good.
    void release();

    LogHelper(const LogHelper&) = delete;
    LogHelper& operator=(const LogHelper&) = delete;

protected:
    // Switched on, no sink yet, a buffer of 1024 bytes.
    LogHelper();
    // Deletes the sink and frees the buffer.
    ~LogHelper();

    // Prefixes the message with the local date and time and " >> " and hands it to the sink,
    // making the sink first when there is none yet and the object is still on.
    void write(const std::string& message, int level);

private:
    LogImpl* m_impl;
    char* m_buffer;
    int m_bufferSize;
    int m_enabled;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
