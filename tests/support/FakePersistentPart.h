// A fake persistent part of the host's model: its 128-bit id.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

// A failing id question leaves the caller's id as it was, unless the fake is told to write it all
// the same, as a host that reports trouble may.
class FakePersistentPart
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface,
                            ZEL::PersistenceFW::CAEData::IPartInterface> {
public:
    explicit FakePersistentPart(ZEL::PersistenceFW::CAEData::GUIDDATA id = {},
                                std::string name = "FakePersistentPart")
        : FakeHostObject(std::move(name)), m_id(id) {}

    // The result code of later id questions (0 at first); `writeAnyway` writes the id even when
    // the code is a failure.
    void setResultCode(std::int32_t code, bool writeAnyway = false) {
        m_code = code;
        m_writeAnyway = writeAnyway;
    }
    int idRequests() const noexcept { return m_requests; }

    void getGUID(ZEL::ZELResult_24_8& result,
                 ZEL::PersistenceFW::CAEData::GUIDDATA& guid) override {
        ++m_requests;
        result.code = m_code;
        if (m_code == 0 || m_writeAnyway) guid = m_id;
    }

private:
    ZEL::PersistenceFW::CAEData::GUIDDATA m_id;
    std::int32_t m_code = 0;
    bool m_writeAnyway = false;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
