/*
 * Resolves texts through one message helper shared by all objects and keeps each answer in its
 * object. The getters for 8-bit and wide text convert what getUStr returns, so all three read the
 * same kept text. Calling format overwrites that text, and later reads return the formatted
 * version until format runs again.
 */
#include "Utilities/runtime/LocalStr.h"

#include <utility>

#include "ZEL/StringUtilityInstance_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

appfw::MessageHelper LocalStr::m_msgHelper;

LocalStr::LocalStr(int id, const std::string& defaultText) : m_id(id), m_defaultText(defaultText) {}

LocalStr::LocalStr(std::string key, const std::string& defaultText)
    : m_id(0), m_key(std::move(key)), m_defaultText(defaultText) {}

LocalStr::LocalStr(const LocalStr& other) = default;

LocalStr::LocalStr(LocalStr&& other) noexcept
    : m_id(other.m_id),
      m_key(std::move(other.m_key)),
      m_defaultText(std::move(other.m_defaultText)),
      m_text(std::move(other.m_text)) {
    other.m_key.clear();
    other.m_defaultText.clear();
}

LocalStr& LocalStr::operator=(const LocalStr& other) = default;

LocalStr& LocalStr::operator=(LocalStr&& other) noexcept {
    if (this != &other) {
        m_id = other.m_id;
        m_key = std::move(other.m_key);
        m_defaultText = std::move(other.m_defaultText);
        m_text = std::move(other.m_text);
        other.m_key.clear();
        other.m_defaultText.clear();
    }
    return *this;
}

LocalStr::~LocalStr() = default;

void LocalStr::initialize(
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>& provider) {
    m_msgHelper.initialize("ORVO.DromlaPlugin", provider);
}

icu::UnicodeString LocalStr::getUStr() {
    // Empty doubles as the mark for not yet resolved, so a text whose lookup and default are both
    // empty is looked up again on every read.
    if (m_text.isEmpty()) m_text = loadRes(ZEL::ZELSequence<ZEL::ZELAny_24_8>());
    return m_text;
}

std::string LocalStr::getStr() {
    return ZEL::StringUtility::baseStringUtilityInstance_24_8().stringFromUString(getUStr(), true);
}

std::wstring LocalStr::getWStr() {
    return ZEL::StringUtility::baseStringUtilityInstance_24_8().wstringFromUString(getUStr());
}

LocalStr& LocalStr::format(const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args) {
    // Resolves without testing the kept text, since new arguments need a new answer.
    m_text = loadRes(args);
    return *this;
}

icu::UnicodeString LocalStr::loadRes(const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args) {
    icu::UnicodeString text;
    // Number 7 is looked up as 7 even if a key is set; number 0 goes by key.
    if (m_id != 0) {
        m_msgHelper.getMessage(m_id, args, text);
    } else {
        m_msgHelper.getMessage(std::string(m_key), args, text);
    }
    // The default is converted as it stands: args are not applied, so placeholders in it stay
    // unfilled.
    if (text.isEmpty()) {
        text =
            ZEL::StringUtility::baseStringUtilityInstance_24_8().ustringFromString(m_defaultText);
    }
    return text;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
