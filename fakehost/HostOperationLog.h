// One log of the host operations several fakes ran, in the order they ran.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace dromla {
namespace testing {

// Each entry is "who.operation", `who` being the label or service name of the fake that ran it;
// shows the order of host calls across objects. Safe to use from several threads at once.
class HostOperationLog {
public:
    void add(std::string entry) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }
    // Notes `operation` of the fake `who`.
    void add(const std::string& who, const std::string& operation) { add(who + "." + operation); }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }
    // Every entry, in order.
    std::vector<std::string> entries() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    // Only the entries of those operations (any fake), in order.
    std::vector<std::string> entries(std::initializer_list<const char*> operations) const {
        std::vector<std::string> kept;
        for (const std::string& entry : entries()) {
            const std::string operation = entry.substr(entry.rfind('.') + 1);
            for (const char* wanted : operations)
                if (operation == wanted) kept.push_back(entry);
        }
        return kept;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
};

}  // namespace testing
}  // namespace dromla
