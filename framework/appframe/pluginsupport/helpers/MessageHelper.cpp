/*
 * Looks up one plug-in's text translation table through host services and answers message requests
 * from it. `initialize` walks a chain in which each step needs the handle from the one before:
 * provider, framework access, plug-in record, then plug-in number and table. Both `getMessage`
 * overloads use only the table at the end of that chain, so `initialize` has to run before they
 * can give a text.
 */
#include "framework/appframe/pluginsupport/helpers/MessageHelper.h"

#include <utility>

#include "framework/zel/ZELIService.h"

namespace orvo {
namespace kelda {
namespace appfw {

MessageHelper::MessageHelper() : m_pluginNumber(-1) {}

MessageHelper::MessageHelper(const MessageHelper& other) = default;

MessageHelper::MessageHelper(MessageHelper&& other) noexcept = default;

MessageHelper& MessageHelper::operator=(const MessageHelper& other) = default;

MessageHelper& MessageHelper::operator=(MessageHelper&& other) noexcept {
    // A `std::string` moved onto itself is left with an unspecified value, so self-assignment
    // skips the whole body.
    if (this != &other) {
        m_frameworkAccess = std::move(other.m_frameworkAccess);
        m_serviceProvider = std::move(other.m_serviceProvider);
        m_pluginName = std::move(other.m_pluginName);
        m_pluginNumber = other.m_pluginNumber;
        m_table = std::move(other.m_table);
        m_plugin = std::move(other.m_plugin);
    }
    return *this;
}

MessageHelper::~MessageHelper() = default;

void MessageHelper::initialize(
    std::string pluginName,
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>& provider) {
    m_pluginName = std::move(pluginName);
    m_serviceProvider = provider;
    // With a null provider the work ends here: the name and provider are already replaced, while
    // the other handles and the number stay as they were.
    if (m_serviceProvider.isNull()) return;

    {
        ZEL::ZELResult_24_8 result;
        ZEL::ZELIService service;
        m_serviceProvider->getService(result, "orvo.kelda.appfw.AppExecutive", "", service);
        if (result.isOk() && !service.isNull()) {
            // The old access is given up only once a usable service is in hand. If the lookup
            // fails, an access from an earlier call stays and is asked for the new plug-in name
            // below.
            m_frameworkAccess.reset();
            m_frameworkAccess.castFrom(service.ptr, false);
        }
    }
    if (!m_frameworkAccess.isNull()) {
        ZEL::ZELSmartPointer<IPluginInterface> plugin;
        m_frameworkAccess->getPlugin(plugin, m_pluginName);
        // The host fills a local handle first, so an exception from `getPlugin` leaves `m_plugin`
        // as it was; the table below is handled the same way.
        m_plugin = std::move(plugin);
    }
    if (!m_plugin.isNull()) {
        m_pluginNumber = m_plugin->getPluginNumber();
        ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface> table;
        m_plugin->getTextTranslationTable(table);
        m_table = std::move(table);
    }
}

ZEL::ZELResult_24_8 MessageHelper::getMessage(std::string key,
                                              const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                              icu::UnicodeString& text) {
    // Starting from the failure code lets the missing-table path return `result` as it is;
    // otherwise the table receives it to fill in.
    ZEL::ZELResult_24_8 result(ZEL::ZELResult_24_8::kGenericFailure);
    if (m_table.isNull()) return result;
    m_table->getMessage(result, std::move(key), args, text);
    return result;
}

ZEL::ZELResult_24_8 MessageHelper::getMessage(std::int32_t number,
                                              const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                              icu::UnicodeString& text) {
    ZEL::ZELResult_24_8 result(ZEL::ZELResult_24_8::kGenericFailure);
    if (m_table.isNull()) return result;
    m_table->getMessageByNumber(result, number, args, text);
    return result;
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
