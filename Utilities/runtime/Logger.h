// The plug-in's switchable log: a filter level, debug scopes and three sinks, set from the
// environment.
#pragma once

#include <string>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Nothing is logged before `initialize` has read a filter level. Callers ask the enable queries
// before they build a record: `write` itself filters nothing. The configuration is plain data
// that `initialize` writes without a lock, so call it before logging from other threads; `write`
// may then be called from any thread. Only an exception of a sink leaves `write`.
class DROMLA_API Logger {
public:
    // Only returns the object: the class has no data of its own.
    Logger& operator=(const Logger& other);
    Logger& operator=(Logger&& other) noexcept;

    // Reads "DROMLA_LOG_FILTER", "args", "DROMLA_LOG_SCOPE" and "OutputDebugString" over the
    // current state. An unset, unparsable or out-of-range filter changes nothing; any failure
    // ends the reading silently, keeping what was set before it.
    static void initialize();
    // Does nothing.
    static void uninitialize();

    // Level 0 or below.
    static bool enableDebugLog();
    // Level 0 or below, and the scope set is empty or holds `scope` (exact comparison).
    static bool enableDebugLog(const std::string& scope);
    // Level 3 or below.
    static bool enableErrorLog();

    // Sends the message to every sink that is on: standard output (with a line break), the host
    // logger (always with level 1; `level` is not used), the debugger output. The host logger
    // reference taken for the record is released again; without a host logger that sink writes
    // nothing and the logger is looked for again at the next record.
    static void write(const std::string& message, int level);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
