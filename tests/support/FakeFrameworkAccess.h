// A fake host application executive: framework access and application executive in one object.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/ZELIAppExecutiveInterface.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

// The host serves both interfaces from the one "orvo.kelda.appfw.AppExecutive" object, so the
// fake does too. It records what it is asked and holds no reference to the objects it is told
// to hand out (`setPlugin`, `setProductInfo`, `setEventManager`).
class FakeFrameworkAccess : public FakeHostObject<orvo::kelda::appfw::IFrameworkAccessInterface,
                                                  orvo::kelda::appfw::ZELIAppExecutiveInterface> {
public:
    // One showResult call as values of its own, so a test can check the code and parameters after
    // the shown result is gone.
    struct ShownResult {
        std::int32_t code;
        std::vector<std::string> params;
        orvo::kelda::appfw::Severity severity;
        bool flag;
    };
    struct ShownMessage {
        icu::UnicodeString message;
        orvo::kelda::appfw::Severity severity;
    };
    // One sendEvent call. Two ids stand for the event; whatever else it carried is not kept.
    struct SentEvent {
        std::string receiver;
        std::int64_t domainId;
        std::int32_t eventId;
        bool flag;
    };

    explicit FakeFrameworkAccess(std::string name = "FakeFrameworkAccess");

    // The fake keeps the bare pointer, so the object must outlive every later getPlugin call or be
    // replaced first. The same holds for the next two setters and their getters.
    void setPlugin(orvo::kelda::appfw::IPluginInterface* plugin);
    void setProductInfo(orvo::kelda::appfw::IProductInfoInterface* productInfo);
    void setEventManager(ZEL::Framework::ZELIEventManagerInterface* eventManager);
    void setNonInteractive(bool nonInteractive);

    // The record getters return copies, so a list taken earlier does not grow with later calls;
    // ask again after the tested code has run.
    std::vector<ShownResult> shownResults() const;
    std::vector<ShownMessage> shownMessages() const;
    std::vector<SentEvent> sentEvents() const;
    std::vector<std::string> pluginRequests() const;
    // Starts at 0, which lets a test tell code that never asked from code that asked and got
    // false.
    int nonInteractiveQueries() const;

    void sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                   const ZEL::Framework::ZELEvent& event, bool flag) override;
    // Two results pass through here: `result` is the outcome of this call, `toShow` the one to
    // present, which stays unchanged.
    void showResult(ZEL::ZELResult_24_8& result, const ZEL::ZELResult_24_8& toShow,
                    orvo::kelda::appfw::Severity severity, bool flag) override;
    void showMessage(ZEL::ZELResult_24_8& result, const icu::UnicodeString& message,
                     orvo::kelda::appfw::Severity severity) override;
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IProductInfoInterface> getProductInfo() override;
    // There is one plug-in slot, not one per name; the names asked for are found in
    // pluginRequests().
    void getPlugin(ZEL::ZELSmartPointer<orvo::kelda::appfw::IPluginInterface>& plugin,
                   std::string pluginName) override;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> getEventManager() override;
    bool isNonInteractive() override;

private:
    // Mutable, so that const getters can lock it as well.
    mutable std::mutex m_lock;
    // These three are null until their setters are called, so a test that needs one of the objects
    // must set it first.
    orvo::kelda::appfw::IPluginInterface* m_plugin = nullptr;
    orvo::kelda::appfw::IProductInfoInterface* m_productInfo = nullptr;
    ZEL::Framework::ZELIEventManagerInterface* m_eventManager = nullptr;
    // False at first: a test of the non-interactive path must call setNonInteractive(true).
    bool m_nonInteractive = false;
    int m_nonInteractiveQueries = 0;
    std::vector<ShownResult> m_results;
    std::vector<ShownMessage> m_messages;
    std::vector<SentEvent> m_events;
    std::vector<std::string> m_pluginRequests;
};

}  // namespace testing
}  // namespace dromla
