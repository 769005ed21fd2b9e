// One record of the plug-in's log, filled like an output stream and written when it ends.
#pragma once

#include <sstream>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Writes through `Logger::write` with its level, once when it ends and once per `sink`. It
// filters nothing: ask `Logger::enableDebugLog` or `Logger::enableErrorLog` first. Used by one
// thread at a time.
class DROMLA_API ScopeLog {
public:
    // An empty record of that level.
    explicit ScopeLog(int level);
    // Takes over the level and the text; the other record is left empty (and writes an empty
    // record when it ends).
    ScopeLog(ScopeLog&& other);
    ScopeLog(const ScopeLog&) = delete;
    ScopeLog& operator=(const ScopeLog&) = delete;
    // Writes the text, an empty one too. A failing sink is ignored here: destructors never throw.
    ~ScopeLog();

    // Writes the text now and empties the record so that it can be filled again; an exception
    // of a sink passes to the caller.
    void sink();
    // The record's text, for the caller's insertions.
    std::ostringstream& stream();

private:
    int m_level;
    std::ostringstream m_stream;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
