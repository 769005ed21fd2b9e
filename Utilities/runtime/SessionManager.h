// The process-wide list of session observers, told in attach order when the session ends.
#pragma once

#include <vector>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

class ISessionObserver;

// Holds plain pointers it does not own, each once, in attach order (a null pointer attached
// explicitly is listed once and skipped). Observers put themselves on the list when they are
// constructed and take themselves off when they are destroyed. No lock: used from one thread at
// a time. Nothing here fails; an exception of an observer passes to the caller of `release`.
class DROMLA_API SessionManager {
public:
    // The one list (first use is thread-safe); it lives until the library unloads.
    static SessionManager* instance();

    // Appends the observer unless the same pointer is already listed.
    void attach(ISessionObserver* observer);
    // Tells every listed observer, first attached first; observers attached during the walk are
    // told in the same walk. The list stays as it is, so a second call tells them again.
    void release();

    // Copy the list of pointers; the library never copies the manager.
    SessionManager(const SessionManager& other);
    SessionManager& operator=(const SessionManager& other);

private:
    friend class ISessionObserver;

    SessionManager();
    ~SessionManager();

    // Whether the pointer is listed.
    bool hasObserver(ISessionObserver* observer);
    // Takes a destroyed observer off the list (during a walk: once the walk is over).
    void detach(ISessionObserver* observer);

    std::vector<ISessionObserver*> m_observers;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
