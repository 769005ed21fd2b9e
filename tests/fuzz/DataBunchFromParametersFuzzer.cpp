// The named-value bag from an arbitrary parameter list: one entry per name in key order with
// the last value of the name; the bag's conversions give it back; references balance.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/CmdParameters.h"
#include "tests/fuzz/FuzzBunch.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dromla::fuzz::FuzzInput in(data, size);
    dromla::fuzz::FuzzValues values(in);
    {
        const orvo::kelda::appfw::CmdParameters list = values.parameters();
        orvo::kelda::plugin::dromla::DataBunch bag(list);
        dromla::fuzz::checkBagOf(bag, list);
        dromla::fuzz::checkConversions(bag);

        // Changes keep the bag in key order with one entry per key.
        orvo::kelda::plugin::dromla::DataBunch changed(bag);
        orvo::kelda::appfw::CmdParameters expected = list;
        const std::string key(1, static_cast<char>('a' + in.below(4)));
        if (in.flag()) {
            const ZEL::ZELAny_24_8 value = values.variant();
            changed.setData(key, value);
            expected.push_back({key, value});
            dromla::fuzz::checkBagOf(changed, expected);
        } else {
            changed.remove(key);
            FUZZ_CHECK(!changed.hasData(key));
        }
        dromla::fuzz::checkConversions(changed);
        dromla::fuzz::checkBagOf(bag, list);  // the copy was deep
    }
    dromla::fuzz::FuzzValues::checkBalanced();
    return 0;
}
