// A fake host persistence session: hands out the model it was given.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/PersistenceFW/CAEData/IPersistenceSessionInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Hands out the model and project it was given (no reference of its own).
class FakePersistenceSession
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface> {
public:
    explicit FakePersistenceSession(std::string name = "FakePersistenceSession");

    void setModel(ZEL::PersistenceFW::CAEData::IModelInterface* model) { m_model = model; }
    void setProject(ZEL::PersistenceFW::CAEData::IProjectInterface* project) {
        m_project = project;
    }
    // The result code of later model questions (0 at first).
    void setModelResultCode(std::int32_t code) { m_code = code; }
    // The result code of later project questions (0 at first).
    void setProjectResultCode(std::int32_t code) { m_projectCode = code; }
    int modelRequests() const { return m_requests; }
    int projectRequests() const { return m_projectRequests; }

    void getModel(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>& model) override;
    void getProject(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IProjectInterface>& project) override;

private:
    ZEL::PersistenceFW::CAEData::IModelInterface* m_model = nullptr;
    std::int32_t m_code = 0;
    int m_requests = 0;
    ZEL::PersistenceFW::CAEData::IProjectInterface* m_project = nullptr;
    std::int32_t m_projectCode = 0;
    int m_projectRequests = 0;
};

}  // namespace testing
}  // namespace dromla
