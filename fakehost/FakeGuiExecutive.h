// A fake host GUI executive: records named requests and message boxes.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"

namespace dromla {
namespace testing {

// Requests are recorded with a copy of their parameter variant (which holds its own references
// to objects inside; `clearRecords` drops them). Answers are empty variants; the message box
// answers the configured result code.
class FakeGuiExecutive : public FakeHostObject<orvo::kelda::appfw::ZELIGuiExecutiveInterface> {
public:
    struct Request {
        std::string name;
        ZEL::ZELAny_24_8 parameters;
    };
    struct MessageBox {
        icu::UnicodeString caption;
        icu::UnicodeString message;
        icu::UnicodeString buttonText;
        icu::UnicodeString extraText;
        icu::UnicodeString extraText2;
        bool flag;
    };

    explicit FakeGuiExecutive(std::string name = "FakeGuiExecutive");

    std::vector<Request> requests() const;
    std::vector<MessageBox> messageBoxes() const;
    // Drops the recorded requests (and the references their variants hold) and boxes.
    void clearRecords();
    // The result code of later message boxes (0 at first).
    void setMessageBoxCode(std::int32_t code);
    void setGUIChannelId(std::int64_t id);

    void executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                        const ZEL::ZELAny_24_8& parameters) override;
    void showMessageBox(ZEL::ZELResult_24_8& result, const icu::UnicodeString& caption,
                        const icu::UnicodeString& message, const icu::UnicodeString& buttonText,
                        const icu::UnicodeString& extraText, const icu::UnicodeString& extraText2,
                        bool flag) override;
    std::int64_t getGUIChannelId() override;

private:
    mutable std::mutex m_lock;
    std::vector<Request> m_requests;
    std::vector<MessageBox> m_boxes;
    std::int32_t m_boxCode = 0;
    std::int64_t m_channelId = 0;
};

}  // namespace testing
}  // namespace dromla
