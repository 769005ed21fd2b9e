#include "framework/appframe/pluginsupport/helpers/detail/ServiceProviderHelper.h"

#include <iostream>
#include <utility>

namespace orvo {
namespace kelda {
namespace appfw {

namespace {

// Where the precondition lives in the plug-in support sources; diagnostics name it so that
// reports from every host build read alike.
constexpr const char* kDiagnosticSource =
    "framework/appframe/pluginsupport/helpers/serviceproviderhelper";
constexpr int kDiagnosticLine = 23;

void reportMissingProvider() {
    std::cerr << kDiagnosticSource << "(" << kDiagnosticLine
              << "): non-fatal precondition failed: m_zelServiceProvider != NULLSP" << std::endl;
}

}  // namespace

ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>
    ServiceProviderHelper::m_zelServiceProvider;

ZEL::ZELIService ServiceProviderHelper::getService(std::string name, std::string second) {
    ZEL::ZELIService service;
    if (m_zelServiceProvider.isNull()) {
        reportMissingProvider();
        return service;
    }
    ZEL::ZELResult_24_8 result;
    m_zelServiceProvider->getService(result, std::move(name), std::move(second), service);
    return service;
}

ZEL::ZELResult_24_8 ServiceProviderHelper::setServiceAccess(
    ZEL::Framework::ZELIServiceAccess* access) {
    if (access == nullptr) return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);
    m_zelServiceProvider = access->getServiceProvider();
    return ZEL::ZELResult_24_8(0);
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
