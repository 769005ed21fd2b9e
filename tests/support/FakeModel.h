// A fake host model: hands out the design part it was given.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "tests/support/FakeHostObject.h"
#include "tests/support/HandOut.h"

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

    void getDesignPart(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPartInterface>& part) override {
        ++m_requests;
        handOut(part, m_part);
        result.code = m_code;
    }

private:
    ZEL::PersistenceFW::CAEData::IPartInterface* m_part = nullptr;
    std::int32_t m_code = 0;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
