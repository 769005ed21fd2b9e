// The timestamped host log's one sink: the host logger service.
#pragma once

#include <string>

#include "Utilities/runtime/detail/LogImpl.h"
#include "Utilities/runtime/detail/LoggerLookup.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Keeps the logger it was made with (possibly null) for its whole life; a null one drops every
// line.
class ZELLogImpl : public LogImpl {
public:
    // Takes over the reference of `logger`.
    explicit ZELLogImpl(detail::LoggerHandle logger);
    // Releases the logger.
    ~ZELLogImpl() override;

    // Hands a copy of the line and the level to the host logger; its result is not examined.
    void write(const std::string& line, int level) override;

private:
    detail::LoggerHandle m_logger;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
