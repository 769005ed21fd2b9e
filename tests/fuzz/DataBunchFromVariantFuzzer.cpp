// The named-value bag from an arbitrary variant: a readable parameter list gives one entry per
// name (the last value wins), anything else an empty bag, a stream that does not hold what it
// claims the stream's exception; the bag's conversions give it back; references balance.

#include <cstddef>
#include <cstdint>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELSystemException_24.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "tests/fuzz/FuzzBunch.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzValues.h"

namespace {

using dromla::fuzz::FuzzInput;
using dromla::fuzz::FuzzValues;
using orvo::kelda::plugin::dromla::DataBunch;

void check(FuzzValues& values, FuzzInput& in) {
    const ZEL::ZELAny_24_8 any = in.flag() ? values.parameterListStream() : values.variant();
    try {
        const DataBunch bag(any);
        orvo::kelda::appfw::CmdParameters list;
        if (ZEL::holdsType(any, orvo::kelda::appfw::cmdParametersTypeCode())) {
            FUZZ_CHECK(orvo::kelda::appfw::readCmdParameters(any, list));
        }
        dromla::fuzz::checkBagOf(bag, list);
        dromla::fuzz::checkConversions(bag);
    } catch (const ZEL::ZELSystemException_24&) {
        FUZZ_CHECK(ZEL::holdsType(any, orvo::kelda::appfw::cmdParametersTypeCode()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    FuzzValues values(in);
    check(values, in);
    FuzzValues::checkBalanced();
    return 0;
}
