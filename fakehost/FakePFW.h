// A fake host persistence framework: hands out the current session it was given and keeps the
// default names registered with it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

class FakePFW : public FakeHostObject<ZEL::PersistenceFW::CAEData::IPFWInterface> {
public:
    // One registerDefaultName call, as received.
    struct DefaultNameRegistration {
        std::uint32_t typeNumber;
        icu::UnicodeString name;
        std::int32_t number;
        bool flag;
    };

    explicit FakePFW(std::string name = "FakePFW");

    // The session handed out from now on (no reference is taken; null: none).
    void setCurrentSession(ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface* session) {
        m_session = session;
    }
    // The result code of later session questions (0 at first).
    void setSessionResultCode(std::int32_t code) { m_code = code; }
    int sessionRequests() const { return m_requests; }
    // Every registration, in order.
    const std::vector<DefaultNameRegistration>& registrations() const { return m_registrations; }
    // The names in force for a type number, in registration order (a type may hold several).
    std::vector<icu::UnicodeString> defaultNames(std::uint32_t typeNumber) const;

    void getCurrentSession(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface>& session)
        override;
    void registerDefaultName(ZEL::ZELResult_24_8& result, std::uint32_t typeNumber,
                             icu::UnicodeString name, std::int32_t number, bool flag) override;

private:
    ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface* m_session = nullptr;
    std::int32_t m_code = 0;
    int m_requests = 0;
    std::vector<DefaultNameRegistration> m_registrations;
    std::map<std::uint32_t, std::vector<icu::UnicodeString>> m_names;
};

}  // namespace testing
}  // namespace dromla
