#include "bench/CountingHandler.h"

namespace dromla {
namespace bench {

void CountingHandler::handleEvent(std::int64_t, const ZEL::Framework::ZELEvent&) { ++m_calls; }

}  // namespace bench
}  // namespace dromla
