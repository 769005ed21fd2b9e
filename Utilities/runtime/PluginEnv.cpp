/*
 * Looks up named settings in two host configurations and returns the first non-empty value as
 * 8-bit text. The two yes/no questions are built on that one lookup, so they follow the same
 * precedence and see the same empty text when something is missing. Each call asks the
 * configuration manager again, so a changed setting shows at the next call.
 */
#include "Utilities/runtime/PluginEnv.h"

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIConfigurationInterface.h"
#include "ZEL/Framework/ZELIConfigurationManagerInterface.h"
#include "ZEL/StringUtilityInstance_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

// In the order they are asked: a value of the first wins.
const char16_t* const kConfigurations[] = {
    u"ORVO.DromlaPlugin.Deliverable",
    u"ORVO.DromlaPlugin.NonDeliverable",
};

}  // namespace

PluginEnv::PluginEnv() = default;
PluginEnv& PluginEnv::operator=(const PluginEnv&) { return *this; }
PluginEnv& PluginEnv::operator=(PluginEnv&&) noexcept { return *this; }

std::string PluginEnv::getEnvValue(const icu::UnicodeString& name, const std::string& /*second*/) {
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIConfigurationManagerInterface> manager;
    manager = ServiceHelper::getConfigurationManager();
    if (!manager) return std::string();

    // Stops at the first non-empty value. If the first configuration holds "1" and the second "0",
    // the answer is "1" and the second is never asked; if the first holds an empty text, the
    // second decides.
    for (const char16_t* configurationName : kConfigurations) {
        ZEL::ZELSmartPointer<ZEL::Framework::ZELIConfigurationInterface> configuration;
        ZEL::ZELResult_24_8 found;
        manager->getConfiguration(found, icu::UnicodeString(configurationName), configuration);
        // A configuration that cannot be had only skips its turn, so the other one can still
        // supply the value.
        if (!found.isOk() || !configuration) continue;

        icu::UnicodeString value;
        ZEL::ZELResult_24_8 read;  // not examined: an empty value means "not set"
        configuration->getValue(read, name, 0, value);
        if (!value.isEmpty()) {
            return ZEL::StringUtility::baseStringUtilityInstance_24_8().stringFromUString(value,
                                                                                          true);
        }
    }
    return std::string();
}

bool PluginEnv::isEnvExist(const icu::UnicodeString& name) {
    // A setting stored as empty text counts as absent, just like one that was never stored. A
    // value such as "0" does exist, whatever isEnvSet makes of it.
    return !getEnvValue(name, std::string()).empty();
}

bool PluginEnv::isEnvSet(const icu::UnicodeString& name) {
    return ZEL::StringUtility::baseStringUtilityInstance_24_8().stringToBool(
        getEnvValue(name, std::string()));
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
