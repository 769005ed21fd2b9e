// A fake host project: the information record it was given.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IProjectInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// A failing answer leaves the caller's record as it was, unless the fake is told to fill it all
// the same, as a host that reports trouble may.
class FakeProject : public FakeHostObject<ZEL::PersistenceFW::CAEData::IProjectInterface> {
public:
    explicit FakeProject(std::string name = "FakeProject") : FakeHostObject(std::move(name)) {}

    void setInfo(const ZEL::PersistenceFW::CAEData::ProjectInfo& info) { m_info = info; }
    // The result code of later questions (0 at first); `fillAnyway` fills the record even when
    // the code is a failure.
    void setResultCode(std::int32_t code, bool fillAnyway = false) {
        m_code = code;
        m_fillAnyway = fillAnyway;
    }
    int infoRequests() const noexcept { return m_requests; }

    void getProjectInfo(ZEL::ZELResult_24_8& result,
                        ZEL::PersistenceFW::CAEData::ProjectInfo& info) override {
        ++m_requests;
        result.code = m_code;
        if (m_code == 0 || m_fillAnyway) info = m_info;
    }

private:
    ZEL::PersistenceFW::CAEData::ProjectInfo m_info;
    std::int32_t m_code = 0;
    bool m_fillAnyway = false;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
