// A fake host shell entities service: hands out the viewport manager it was given.
#pragma once

#include <string>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/plugin/shell/IGetManagersInterface.h"

namespace dromla {
namespace testing {

class FakeShellEntities : public FakeHostObject<orvo::kelda::plugin::shell::IGetManagersInterface> {
public:
    explicit FakeShellEntities(std::string name = "FakeShellEntities");

    // The manager handed out from now on (no reference is taken; null: none).
    void setViewportManager(orvo::kelda::plugin::shell::IViewportManagerInterface* manager) {
        m_manager = manager;
    }
    int managerRequests() const { return m_requests; }

    void getViewportManager(
        ZEL::ZELSmartPointer<orvo::kelda::plugin::shell::IViewportManagerInterface>& manager)
        override;

private:
    orvo::kelda::plugin::shell::IViewportManagerInterface* m_manager = nullptr;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
