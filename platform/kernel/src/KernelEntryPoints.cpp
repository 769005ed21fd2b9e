#include "ZEL/Framework/KernelEntryPoints.h"

#include <mutex>

#include "ZEL/StandIn/KernelHost.h"

namespace ZEL {

namespace {

// The installed objects. Kept in leaked storage: a host may still hold its objects here while
// the process unloads, and those must not be released after they are gone.
struct EntryPoints {
    std::mutex mutex;
    ZELSmartPointer<Framework::ZELIServiceManagerInterface> serviceManager;
    ZELSmartPointer<Framework::ZELIKernelAccessInterface> kernelAccess;
};

EntryPoints& entryPoints() {
    static EntryPoints* const points = new EntryPoints;
    return *points;
}

}  // namespace

namespace Framework {

ZELSmartPointer<ZELIServiceManagerInterface> getServiceManagerInterface_24_8() {
    std::lock_guard<std::mutex> lock(entryPoints().mutex);
    return entryPoints().serviceManager;
}

ZELSmartPointer<ZELIKernelAccessInterface> getKernelAccessInterface_24_8() {
    std::lock_guard<std::mutex> lock(entryPoints().mutex);
    return entryPoints().kernelAccess;
}

}  // namespace Framework

namespace StandIn {

void installServiceManager(const ZELSmartPointer<Framework::ZELIServiceManagerInterface>& manager) {
    ZELSmartPointer<Framework::ZELIServiceManagerInterface> old;
    {
        std::lock_guard<std::mutex> lock(entryPoints().mutex);
        old = std::move(entryPoints().serviceManager);
        entryPoints().serviceManager = manager;
    }
}  // the old object is released outside the lock

void installKernelAccess(const ZELSmartPointer<Framework::ZELIKernelAccessInterface>& access) {
    ZELSmartPointer<Framework::ZELIKernelAccessInterface> old;
    {
        std::lock_guard<std::mutex> lock(entryPoints().mutex);
        old = std::move(entryPoints().kernelAccess);
        entryPoints().kernelAccess = access;
    }
}

}  // namespace StandIn
}  // namespace ZEL
