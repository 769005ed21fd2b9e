#include "Utilities/runtime/ScopeLog.h"

#include <string>
#include <utility>

#include "Utilities/runtime/Logger.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

ScopeLog::ScopeLog(int level) : m_level(level) {}

ScopeLog::ScopeLog(ScopeLog&& other) : m_level(other.m_level), m_stream(std::move(other.m_stream)) {
    other.m_stream.str(std::string());
    other.m_stream.clear();
}

ScopeLog::~ScopeLog() {
    try {
        Logger::write(m_stream.str(), m_level);
    } catch (...) {
        // A record that cannot be written is lost; the caller's scope still ends normally.
    }
}

void ScopeLog::sink() {
    Logger::write(m_stream.str(), m_level);
    m_stream.str(std::string());
}

std::ostringstream& ScopeLog::stream() { return m_stream; }

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
