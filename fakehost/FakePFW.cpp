#include "fakehost/FakePFW.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakePFW::FakePFW(std::string name) : FakeHostObject(std::move(name)) {}

void FakePFW::getCurrentSession(
    ZEL::ZELResult_24_8& result,
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface>& session) {
    ++m_requests;
    handOut(session, m_session);
    result.code = m_code;
}

std::vector<icu::UnicodeString> FakePFW::defaultNames(std::uint32_t typeNumber) const {
    auto found = m_names.find(typeNumber);
    return found == m_names.end() ? std::vector<icu::UnicodeString>() : found->second;
}

void FakePFW::registerDefaultName(ZEL::ZELResult_24_8& result, std::uint32_t typeNumber,
                                  icu::UnicodeString name, std::int32_t number, bool flag) {
    m_registrations.push_back(DefaultNameRegistration{typeNumber, name, number, flag});
    m_names[typeNumber].push_back(std::move(name));
    result.code = 0;
}

}  // namespace testing
}  // namespace dromla
