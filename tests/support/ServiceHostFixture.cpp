#include "tests/support/ServiceHostFixture.h"

#include "Utilities/runtime/LocalStr.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "framework/appframe/pluginsupport/helpers/MessageHelper.h"

namespace dromla {
namespace testing {

namespace {

// The message helper is a protected static of the texts: a derived class may reach it.
class LocalStrHelperReset : public orvo::kelda::plugin::dromla::LocalStr {
public:
    static void reset() { m_msgHelper = orvo::kelda::appfw::MessageHelper(); }
};

}  // namespace

void resetLibraryServices() {
    using orvo::kelda::plugin::dromla::ServiceHelper;
    ServiceHelper::releaseServices();
    static FakeServiceAccess withoutProvider;
    ServiceHelper::setZELServiceAccess(&withoutProvider);
    LocalStrHelperReset::reset();
}

void ServiceHostFixture::SetUp() {
    HostFixture::SetUp();
    m_provider = &make<FakeServiceProvider>();
    m_access = &make<FakeServiceAccess>(m_provider);
    onTearDown(resetLibraryServices);
    orvo::kelda::plugin::dromla::ServiceHelper::setZELServiceAccess(m_access);
}

}  // namespace testing
}  // namespace dromla
