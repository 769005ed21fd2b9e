// A fake host viewport manager: hands out the active viewport it was given.
#pragma once

#include <string>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/plugin/shell/IViewportManagerInterface.h"

namespace dromla {
namespace testing {

// The viewport itself can be a plain
// `FakeHostObject<orvo::kelda::plugin::shell::IViewportInterface>`.
class FakeViewportManager
    : public FakeHostObject<orvo::kelda::plugin::shell::IViewportManagerInterface> {
public:
    explicit FakeViewportManager(std::string name = "FakeViewportManager");

    void setActiveViewport(orvo::kelda::plugin::shell::IViewportInterface* viewport) {
        m_viewport = viewport;
    }
    int viewportRequests() const { return m_requests; }

    void getActiveViewport(
        ZEL::ZELSmartPointer<orvo::kelda::plugin::shell::IViewportInterface>& viewport) override;

private:
    orvo::kelda::plugin::shell::IViewportInterface* m_viewport = nullptr;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
