#include "fakehost/FakeFrameworkAccess.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeFrameworkAccess::FakeFrameworkAccess(std::string name) : FakeHostObject(std::move(name)) {}

void FakeFrameworkAccess::setPlugin(orvo::kelda::appfw::IPluginInterface* plugin) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_plugin = plugin;
}

void FakeFrameworkAccess::setProductInfo(orvo::kelda::appfw::IProductInfoInterface* productInfo) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_productInfo = productInfo;
}

void FakeFrameworkAccess::setEventManager(ZEL::Framework::ZELIEventManagerInterface* eventManager) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_eventManager = eventManager;
}

void FakeFrameworkAccess::setNonInteractive(bool nonInteractive) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_nonInteractive = nonInteractive;
}

std::vector<FakeFrameworkAccess::ShownResult> FakeFrameworkAccess::shownResults() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_results;
}

std::vector<FakeFrameworkAccess::ShownMessage> FakeFrameworkAccess::shownMessages() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_messages;
}

std::vector<FakeFrameworkAccess::SentEvent> FakeFrameworkAccess::sentEvents() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
}

std::vector<std::string> FakeFrameworkAccess::pluginRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pluginRequests;
}

int FakeFrameworkAccess::nonInteractiveQueries() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nonInteractiveQueries;
}

void FakeFrameworkAccess::setFlushTarget(orvo::kelda::appfw::IModelFlushTarget* flushTarget) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_flushTarget = flushTarget;
}

void FakeFrameworkAccess::setModes(std::vector<std::string> modes) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_modes = std::move(modes);
}

void FakeFrameworkAccess::setModelFile(const icu::UnicodeString& path) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_modelFile = path;
}

void FakeFrameworkAccess::setModelFilePathResultCode(std::int32_t code) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_modelFilePathCode = code;
}

void FakeFrameworkAccess::setSendEventResult(std::int32_t code, const std::string& text) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_sendEventCode = code;
    m_sendEventText = text;
}

void FakeFrameworkAccess::onCall(std::function<void(const std::string&)> hook) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_hook = std::move(hook);
}

int FakeFrameworkAccess::modeQueries() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_modeQueries;
}

int FakeFrameworkAccess::modelFilePathQueries() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_modelFilePathQueries;
}

int FakeFrameworkAccess::flushTargetRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_flushTargetRequests;
}

void FakeFrameworkAccess::notify(const std::string& call) {
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        hook = m_hook;
    }
    if (hook) hook(call);
}

void FakeFrameworkAccess::sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                                    const ZEL::Framework::ZELEvent& event, bool flag) {
    notify("sendEvent " + std::to_string(event.eventId));
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back(
        SentEvent{std::move(receiver), event.domainId, event.eventId, flag, event.data});
    result.code = m_sendEventCode;
    if (!m_sendEventText.empty()) result.addParam(m_sendEventText.c_str());
}

void FakeFrameworkAccess::showResult(ZEL::ZELResult_24_8& result, const ZEL::ZELResult_24_8& toShow,
                                     orvo::kelda::appfw::Severity severity, bool flag) {
    std::vector<std::string> params;
    for (std::size_t i = 0; i < toShow.getParamCount(); ++i) params.push_back(toShow.getParam(i));
    std::lock_guard<std::mutex> guard(m_lock);
    m_results.push_back(ShownResult{toShow.code, std::move(params), severity, flag});
    result.code = 0;
}

void FakeFrameworkAccess::showMessage(ZEL::ZELResult_24_8& result,
                                      const icu::UnicodeString& message,
                                      orvo::kelda::appfw::Severity severity) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_messages.push_back(ShownMessage{message, severity});
    result.code = 0;
}

ZEL::ZELSmartPointer<orvo::kelda::appfw::IProductInfoInterface>
FakeFrameworkAccess::getProductInfo() {
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IProductInfoInterface> info;
    std::lock_guard<std::mutex> guard(m_lock);
    handOut(info, m_productInfo);
    return info;
}

void FakeFrameworkAccess::getPlugin(
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IPluginInterface>& plugin, std::string pluginName) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_pluginRequests.push_back(std::move(pluginName));
    handOut(plugin, m_plugin);
}

ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>
FakeFrameworkAccess::getEventManager() {
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> manager;
    std::lock_guard<std::mutex> guard(m_lock);
    handOut(manager, m_eventManager);
    return manager;
}

bool FakeFrameworkAccess::isNonInteractive() {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nonInteractiveQueries;
    return m_nonInteractive;
}

void FakeFrameworkAccess::getModes(ZEL::ZELSequence<std::string>& modes) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_modeQueries;
    modes.clear();
    modes.reserve(m_modes.size());
    for (const std::string& mode : m_modes) modes.push_back(mode);
}

void FakeFrameworkAccess::getModelFilePath(ZEL::ZELResult_24_8& result, icu::UnicodeString& path) {
    notify("getModelFilePath");
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_modelFilePathQueries;
    if (m_modelFilePathCode != 0) {
        result.code = m_modelFilePathCode;
        return;
    }
    path = m_modelFile;
    result.code = 0;
}

ZEL::ZELSmartPointer<orvo::kelda::appfw::IModelFlushTarget> FakeFrameworkAccess::getFlushTarget() {
    notify("getFlushTarget");
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IModelFlushTarget> target;
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_flushTargetRequests;
    handOut(target, m_flushTarget);
    return target;
}

}  // namespace testing
}  // namespace dromla
