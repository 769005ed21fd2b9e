/*
 * Calls EventListener's private static getter through an explicit instantiation, where access
 * checks do not apply, and resets the default listener by assigning to it in place, so references
 * to it still name the same object.
 */
#include "tests/support/EventListenerAccess.h"

#include "tests/support/PrivateAccess.h"

namespace dromla {
namespace testing {

using orvo::kelda::plugin::dromla::EventListener;

struct DefaultListenerGetter {
    using Type = EventListener* (*)();
    friend Type privateMember(DefaultListenerGetter);
};
template class PrivateAccess<DefaultListenerGetter, &EventListener::getDefListener>;

void EventListenerAccess::resetDefaultListener() {
    defaultListener() = EventListener(EventListener::ListenerHandle());
}

EventListener& EventListenerAccess::defaultListener() {
    return *privateMember(DefaultListenerGetter{})();
}

}  // namespace testing
}  // namespace dromla
