/*
 * Forwards finished log lines to the host logger through a handle fixed at construction.
 */
#include "Utilities/runtime/detail/ZELLogImpl.h"

#include <utility>

#include "ZEL/ZELResult_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

ZELLogImpl::ZELLogImpl(detail::LoggerHandle logger) : m_logger(std::move(logger)) {}

ZELLogImpl::~ZELLogImpl() = default;

void ZELLogImpl::write(const std::string& line, int level) {
    // The logger lookup may have found nothing, so the handle is tested before use.
    if (!m_logger) return;
    ZEL::ZELResult_24_8 result;
    m_logger->log(result, line, level);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
