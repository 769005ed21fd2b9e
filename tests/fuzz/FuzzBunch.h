// Checks shared by the named-value bag harnesses.
#pragma once

#include <map>
#include <string>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/CmdParameters.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzValues.h"

namespace dromla {
namespace fuzz {

// The bag holds one entry per name of `source`, with the value of the name's last element.
inline void checkBagOf(const orvo::kelda::plugin::dromla::DataBunch& bag,
                       const orvo::kelda::appfw::CmdParameters& source) {
    std::map<std::string, const ZEL::ZELAny_24_8*> expected;
    for (const orvo::kelda::appfw::CmdParameter& element : source)
        expected[element.name] = &element.value;
    auto wanted = expected.begin();
    for (const auto& entry : bag) {
        FUZZ_CHECK(wanted != expected.end());
        FUZZ_CHECK(entry.first == wanted->first);
        FUZZ_CHECK(FuzzValues::same(entry.second, *wanted->second));
        ++wanted;
    }
    FUZZ_CHECK(wanted == expected.end());
}

// The bag's own conversions give it back: through a parameter list unchanged, through a
// variant as its values come back from a stream.
inline void checkConversions(const orvo::kelda::plugin::dromla::DataBunch& bag) {
    using orvo::kelda::plugin::dromla::DataBunch;
    const orvo::kelda::appfw::CmdParameters list = bag.toCmdParams();
    checkBagOf(DataBunch(list), list);
    auto element = list.begin();
    for (const auto& entry : bag) {
        FUZZ_CHECK(element != list.end() && element->name == entry.first);
        ++element;
    }
    FUZZ_CHECK(element == list.end());

    const DataBunch back(bag.toZELAny());
    auto original = bag.begin();
    for (const auto& entry : back) {
        FUZZ_CHECK(original != bag.end() && original->first == entry.first);
        FUZZ_CHECK(FuzzValues::sameAfterNesting(original->second, entry.second));
        ++original;
    }
    FUZZ_CHECK(original == bag.end());
}

}  // namespace fuzz
}  // namespace dromla
