#include "fakehost/FakeGuiExecutive.h"

#include <utility>

namespace dromla {
namespace testing {

FakeGuiExecutive::FakeGuiExecutive(std::string name) : FakeHostObject(std::move(name)) {}

std::vector<FakeGuiExecutive::Request> FakeGuiExecutive::requests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

std::vector<FakeGuiExecutive::MessageBox> FakeGuiExecutive::messageBoxes() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boxes;
}

void FakeGuiExecutive::clearRecords() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_requests.clear();
    m_boxes.clear();
}

void FakeGuiExecutive::setMessageBoxCode(std::int32_t code) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_boxCode = code;
}

void FakeGuiExecutive::setGUIChannelId(std::int64_t id) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_channelId = id;
}

void FakeGuiExecutive::executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                                      const ZEL::ZELAny_24_8& parameters) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_requests.push_back(Request{std::move(requestName), parameters});
    answer = ZEL::ZELAny_24_8();
}

void FakeGuiExecutive::showMessageBox(ZEL::ZELResult_24_8& result,
                                      const icu::UnicodeString& caption,
                                      const icu::UnicodeString& message,
                                      const icu::UnicodeString& buttonText,
                                      const icu::UnicodeString& extraText,
                                      const icu::UnicodeString& extraText2, bool flag) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_boxes.push_back(MessageBox{caption, message, buttonText, extraText, extraText2, flag});
    result.code = m_boxCode;
}

std::int64_t FakeGuiExecutive::getGUIChannelId() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_channelId;
}

}  // namespace testing
}  // namespace dromla
