// A fake kernel access object: services by interface type, every request recorded.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ZEL/Framework/ZELIKernelAccessInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Fills the asked handle with the object served under the handle's interface key (cast to that
// interface, one new reference) and answers 0, or leaves it null and answers the generic
// failure. Holds no reference to the served objects. Safe to use from several threads at once.
class FakeKernelAccess : public FakeHostObject<ZEL::Framework::ZELIKernelAccessInterface> {
public:
    explicit FakeKernelAccess(std::string name = "FakeKernelAccess")
        : FakeHostObject(std::move(name)) {}

    // Serves `object` for handles of interface I from now on.
    template <class I, class Fake>
    void serve(Fake& object) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_services[I::interfaceTypeId()->key] = object.asService();
    }
    // Forgets what is served for interface I.
    template <class I>
    void withdraw() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_services.erase(I::interfaceTypeId()->key);
    }
    // Every later request takes at least this long before it answers, so that requests from
    // several threads overlap if nothing keeps them apart.
    void setAnswerDelay(std::chrono::milliseconds delay) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_delay = delay;
    }
    // The interface keys of every request, in order.
    std::vector<std::string> requestedKeys() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_requested;
    }

    void getServiceByType(ZEL::ZELResult_24_8& result,
                          const ZEL::Framework::ZELServiceSlot& slot) override {
        ZEL::ZELIServiceInterface* object = nullptr;
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_requested.push_back(slot.type()->key);
            auto found = m_services.find(slot.type()->key);
            if (found != m_services.end()) object = found->second;
            delay = m_delay;
        }
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        if (object != nullptr) slot.fill(object);
        result.code = object != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    }

private:
    mutable std::mutex m_lock;
    std::map<std::string, ZEL::ZELIServiceInterface*> m_services;
    std::vector<std::string> m_requested;
    std::chrono::milliseconds m_delay{0};
};

}  // namespace testing
}  // namespace dromla
