/*
 * Counts each request for the current session and sets the result code independently of the
 * session, so a failure code can accompany a session.
 */
#include "tests/support/FakePFW.h"

#include <utility>

#include "tests/support/HandOut.h"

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

}  // namespace testing
}  // namespace dromla
