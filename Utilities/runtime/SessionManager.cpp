#include "Utilities/runtime/SessionManager.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "Utilities/runtime/ISessionObserver.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

// Walks of `release` under way (an observer may start another). While one is, a destroyed
// observer's entry is only blanked, so that the walk's positions stay right; the blanked
// positions are removed when the outermost walk is over.
int s_walks = 0;
std::vector<std::size_t> s_blanked;

}  // namespace

SessionManager* SessionManager::instance() {
    static SessionManager manager;
    return &manager;
}

SessionManager::SessionManager() = default;
SessionManager::~SessionManager() = default;
SessionManager::SessionManager(const SessionManager& other) = default;
SessionManager& SessionManager::operator=(const SessionManager& other) = default;

void SessionManager::attach(ISessionObserver* observer) {
    if (hasObserver(observer)) return;
    m_observers.push_back(observer);
}

void SessionManager::release() {
    struct WalkScope {
        std::vector<ISessionObserver*>& observers;
        explicit WalkScope(std::vector<ISessionObserver*>& list) : observers(list) { ++s_walks; }
        ~WalkScope() {
            if (--s_walks != 0 || s_blanked.empty()) return;
            std::sort(s_blanked.begin(), s_blanked.end(), std::greater<std::size_t>());
            for (std::size_t position : s_blanked) {
                if (position < observers.size()) observers.erase(observers.begin() + position);
            }
            s_blanked.clear();
        }
    } walk(m_observers);

    // By position, with the length read again at each step: the list may grow meanwhile.
    for (std::size_t position = 0; position < m_observers.size(); ++position) {
        ISessionObserver* observer = m_observers[position];
        if (observer != nullptr) observer->onSessionRelease();
    }
}

bool SessionManager::hasObserver(ISessionObserver* observer) {
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void SessionManager::detach(ISessionObserver* observer) {
    auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (found == m_observers.end()) return;
    if (s_walks == 0) {
        m_observers.erase(found);
        return;
    }
    *found = nullptr;
    s_blanked.push_back(static_cast<std::size_t>(found - m_observers.begin()));
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
