/*
 * Ties a place on the session list to an object's lifetime: default construction attaches,
 * destruction detaches, and copying or assigning leaves the list untouched.
 */
#include "Utilities/runtime/ISessionObserver.h"

#include "Utilities/runtime/SessionManager.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

ISessionObserver::ISessionObserver() { SessionManager::instance()->attach(this); }

ISessionObserver::ISessionObserver(const ISessionObserver&) {}

ISessionObserver& ISessionObserver::operator=(const ISessionObserver&) { return *this; }

ISessionObserver::~ISessionObserver() { SessionManager::instance()->detach(this); }

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
