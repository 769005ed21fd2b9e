// The benchmarks' event handler, built into a shared library of its own as a plug-in's handlers
// are: its work is one counter step, so the dispatch itself is what is measured.
#pragma once

#include <cstdint>

#include "Utilities/events/IZELEventHandler.h"

namespace dromla {
namespace bench {

class __attribute__((visibility("default"))) CountingHandler
    : public orvo::kelda::plugin::dromla::IZELEventHandler {
public:
    void handleEvent(std::int64_t domainId, const ZEL::Framework::ZELEvent& event) override;
    std::int64_t calls() const noexcept { return m_calls; }

private:
    std::int64_t m_calls = 0;
};

}  // namespace bench
}  // namespace dromla
