// The plug-in's named settings, read from the configurations the host keeps for it.
#pragma once

#include <string>

#include <unicode/unistr.h>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Despite the names, no process environment is read: a setting's value comes from the host
// configuration "ORVO.DromlaPlugin.Deliverable", else from "ORVO.DromlaPlugin.NonDeliverable".
// Nothing is cached; every handle taken is released before the answer. A missing configuration
// manager, configuration or setting gives the empty text; a configuration manager service
// without its interface makes every operation throw `ZEL::ZELSystemException_24`.
class DROMLA_API PluginEnv {
public:
    // Nothing to set up: the class has no data.
    PluginEnv();
    // Only return the object.
    PluginEnv& operator=(const PluginEnv& other);
    PluginEnv& operator=(PluginEnv&& other) noexcept;

    // The setting's value as 8-bit text, or the empty text when neither configuration sets it.
    // `second` has no effect on the answer.
    std::string getEnvValue(const icu::UnicodeString& name, const std::string& second);
    // True when the setting has a non-empty value.
    bool isEnvExist(const icu::UnicodeString& name);
    // The setting's value read as a bool by the framework's string utility.
    bool isEnvSet(const icu::UnicodeString& name);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
