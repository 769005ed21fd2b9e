// A fake host persistence framework: hands out the current session it was given.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

class FakePFW : public FakeHostObject<ZEL::PersistenceFW::CAEData::IPFWInterface> {
public:
    explicit FakePFW(std::string name = "FakePFW");

    // The session handed out from now on (no reference is taken; null: none).
    void setCurrentSession(ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface* session) {
        m_session = session;
    }
    // The result code of later session questions (0 at first).
    void setSessionResultCode(std::int32_t code) { m_code = code; }
    int sessionRequests() const { return m_requests; }

    void getCurrentSession(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface>& session)
        override;

private:
    ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface* m_session = nullptr;
    std::int32_t m_code = 0;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
