// The plug-in support's way to host services: one provider handle, asked by service name.
#pragma once

#include <string>

#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Holds one reference to the host's service provider for the life of the process. No lock:
// callers use it from one thread at a time.
class ServiceProviderHelper {
public:
    // The provider's answer for `name` (a new reference, or null). Without a provider it emits
    // a non-fatal diagnostic on standard error and answers null without asking the host.
    // Exceptions of the host pass to the caller.
    static ZEL::ZELIService getService(std::string name, std::string second);
    // Null access: the generic failure code, provider unchanged. Otherwise the provider becomes
    // the access object's provider (the previous one released) and the answer is success. The
    // access object is borrowed, never released.
    static ZEL::ZELResult_24_8 setServiceAccess(ZEL::Framework::ZELIServiceAccess* access);

    // The provider every lookup goes to: one reference of its own, null until an access object
    // with a provider is installed, released at unload.
    static ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> m_zelServiceProvider;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
