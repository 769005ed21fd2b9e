// The host's record of a project's information: four texts.
#pragma once

#include <unicode/unistr.h>

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// What the first three texts hold is the host's; the fourth is the product name the project
// was recorded with.
struct ProjectInfo {
    icu::UnicodeString first;
    icu::UnicodeString second;
    icu::UnicodeString third;
    icu::UnicodeString productName;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
