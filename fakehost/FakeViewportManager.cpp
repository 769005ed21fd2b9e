#include "fakehost/FakeViewportManager.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeViewportManager::FakeViewportManager(std::string name) : FakeHostObject(std::move(name)) {}

void FakeViewportManager::getActiveViewport(
    ZEL::ZELSmartPointer<orvo::kelda::plugin::shell::IViewportInterface>& viewport) {
    ++m_requests;
    handOut(viewport, m_viewport);
}

}  // namespace testing
}  // namespace dromla
