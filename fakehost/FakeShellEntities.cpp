#include "fakehost/FakeShellEntities.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeShellEntities::FakeShellEntities(std::string name) : FakeHostObject(std::move(name)) {}

void FakeShellEntities::getViewportManager(
    ZEL::ZELSmartPointer<orvo::kelda::plugin::shell::IViewportManagerInterface>& manager) {
    ++m_requests;
    handOut(manager, m_manager);
}

}  // namespace testing
}  // namespace dromla
