#include "fakehost/FakePersistenceSession.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakePersistenceSession::FakePersistenceSession(std::string name)
    : FakeHostObject(std::move(name)) {}

void FakePersistenceSession::getModel(
    ZEL::ZELResult_24_8& result,
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>& model) {
    ++m_requests;
    handOut(model, m_model);
    result.code = m_code;
}

void FakePersistenceSession::getProject(
    ZEL::ZELResult_24_8& result,
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IProjectInterface>& project) {
    ++m_projectRequests;
    handOut(project, m_project);
    result.code = m_projectCode;
}

}  // namespace testing
}  // namespace dromla
