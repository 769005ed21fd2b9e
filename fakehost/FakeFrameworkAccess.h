// A fake host application executive: framework access and application executive in one object.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/ZELIAppExecutiveInterface.h"

namespace dromla {
namespace testing {

// The host serves both interfaces from the one "orvo.kelda.appfw.AppExecutive" object, so the
// fake does too. It records what it is asked and holds no reference to the objects it is told
// to hand out (`setPlugin`, `setProductInfo`, `setEventManager`, `setFlushTarget`). The model
// has no file until `setModelFile` gives it one; no mode is active until `setModes`.
class FakeFrameworkAccess : public FakeHostObject<orvo::kelda::appfw::IFrameworkAccessInterface,
                                                  orvo::kelda::appfw::ZELIAppExecutiveInterface> {
public:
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
    struct SentEvent {
        std::string receiver;
        std::int64_t domainId;
        std::int32_t eventId;
        bool flag;
        ZEL::ZELAny_24_8 data;  // the event's payload, as sent
    };

    explicit FakeFrameworkAccess(std::string name = "FakeFrameworkAccess");

    void setPlugin(orvo::kelda::appfw::IPluginInterface* plugin);
    void setProductInfo(orvo::kelda::appfw::IProductInfoInterface* productInfo);
    void setEventManager(ZEL::Framework::ZELIEventManagerInterface* eventManager);
    void setNonInteractive(bool nonInteractive);
    void setFlushTarget(orvo::kelda::appfw::IModelFlushTarget* flushTarget);
    // The active application modes, in the order the host lists them.
    void setModes(std::vector<std::string> modes);
    // The current model's file path ("none": the model has no file).
    void setModelFile(const icu::UnicodeString& path);
    // Later path queries fail with this code, leaving the caller's text alone (0: they succeed).
    void setModelFilePathResultCode(std::int32_t code);
    // Later sendEvent calls answer with this code and, when given, this text.
    void setSendEventResult(std::int32_t code, const std::string& text = "");
    // Runs inside sendEvent ("sendEvent <id>"), getModelFilePath and getFlushTarget, outside
    // the fake's lock, so a test can see where they fall among other host calls.
    void onCall(std::function<void(const std::string&)> hook);

    std::vector<ShownResult> shownResults() const;
    std::vector<ShownMessage> shownMessages() const;
    std::vector<SentEvent> sentEvents() const;
    std::vector<std::string> pluginRequests() const;
    int nonInteractiveQueries() const;
    int modeQueries() const;
    int modelFilePathQueries() const;
    int flushTargetRequests() const;

    void sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                   const ZEL::Framework::ZELEvent& event, bool flag) override;
    void showResult(ZEL::ZELResult_24_8& result, const ZEL::ZELResult_24_8& toShow,
                    orvo::kelda::appfw::Severity severity, bool flag) override;
    void showMessage(ZEL::ZELResult_24_8& result, const icu::UnicodeString& message,
                     orvo::kelda::appfw::Severity severity) override;
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IProductInfoInterface> getProductInfo() override;
    void getPlugin(ZEL::ZELSmartPointer<orvo::kelda::appfw::IPluginInterface>& plugin,
                   std::string pluginName) override;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> getEventManager() override;
    bool isNonInteractive() override;
    void getModes(ZEL::ZELSequence<std::string>& modes) override;
    void getModelFilePath(ZEL::ZELResult_24_8& result, icu::UnicodeString& path) override;
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IModelFlushTarget> getFlushTarget() override;

private:
    void notify(const std::string& call);

    mutable std::mutex m_lock;
    orvo::kelda::appfw::IPluginInterface* m_plugin = nullptr;
    orvo::kelda::appfw::IProductInfoInterface* m_productInfo = nullptr;
    ZEL::Framework::ZELIEventManagerInterface* m_eventManager = nullptr;
    orvo::kelda::appfw::IModelFlushTarget* m_flushTarget = nullptr;
    bool m_nonInteractive = false;
    std::vector<std::string> m_modes;
    icu::UnicodeString m_modelFile{u"none"};
    std::int32_t m_modelFilePathCode = 0;
    std::int32_t m_sendEventCode = 0;
    std::string m_sendEventText;
    std::function<void(const std::string&)> m_hook;
    int m_modeQueries = 0;
    int m_modelFilePathQueries = 0;
    int m_flushTargetRequests = 0;
    int m_nonInteractiveQueries = 0;
    std::vector<ShownResult> m_results;
    std::vector<ShownMessage> m_messages;
    std::vector<SentEvent> m_events;
    std::vector<std::string> m_pluginRequests;
};

}  // namespace testing
}  // namespace dromla
