// A fake host model: hands out the design part and the root assembly it was given.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

class FakeModel : public FakeHostObject<ZEL::PersistenceFW::CAEData::IModelInterface> {
public:
    explicit FakeModel(std::string name = "FakeModel") : FakeHostObject(std::move(name)) {}

    // The design part handed out from now on (no reference is taken; null: none).
    void setDesignPart(ZEL::PersistenceFW::CAEData::IPartInterface* part) { m_part = part; }
    // The result code of later design-part questions (0 at first).
    void setDesignPartResultCode(std::int32_t code) { m_code = code; }
    int designPartRequests() const { return m_requests; }
    // The root assembly handed out from now on (no reference is taken; null: none).
    void setRootAssembly(ZEL::PersistenceFW::CAEData::IAssemblyInterface* assembly) {
        m_rootAssembly = assembly;
    }
    int rootAssemblyRequests() const { return m_rootRequests; }

    void getDesignPart(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPartInterface>& part) override {
        ++m_requests;
        handOut(part, m_part);
        result.code = m_code;
    }

    void getRootAssembly(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IAssemblyInterface>& assembly) override {
        ++m_rootRequests;
        handOut(assembly, m_rootAssembly);
        result.code = m_rootAssembly != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    }

private:
    ZEL::PersistenceFW::CAEData::IPartInterface* m_part = nullptr;
    std::int32_t m_code = 0;
    int m_requests = 0;
    ZEL::PersistenceFW::CAEData::IAssemblyInterface* m_rootAssembly = nullptr;
    int m_rootRequests = 0;
};

}  // namespace testing
}  // namespace dromla
