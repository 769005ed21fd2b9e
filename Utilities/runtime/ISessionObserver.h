// The plug-in's hook for the end of a host session: derive, and the object is told.
#pragma once

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Every object puts itself on `SessionManager::instance()` when it is constructed and takes
// itself off when it is destroyed, so a destroyed observer is never told. The list does not own
// it. Used from one thread at a time.
class DROMLA_API ISessionObserver {
public:
    // Takes the object off the session list, if it is there.
    virtual ~ISessionObserver();
    // Called by `SessionManager::release`; an exception ends that walk and passes to its caller.
    virtual void onSessionRelease() = 0;

    // Attaches the new object to the session list.
    ISessionObserver();
    // A copy is not attached: only constructed observers are on the list.
    ISessionObserver(const ISessionObserver& other);
    // Does nothing: the list stays as it is.
    ISessionObserver& operator=(const ISessionObserver& other);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
