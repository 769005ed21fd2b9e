// The parameter-list reader: a list written by the writer reads back with the same names and
// values in the same order; a stream of any content under the list's code either reads or
// raises the stream's exception (never more memory than the stream holds); references balance.

#include <cstddef>
#include <cstdint>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELSystemException_24.h"
#include "framework/zel/CmdParameters.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzValues.h"

namespace {

using dromla::fuzz::FuzzInput;
using dromla::fuzz::FuzzValues;
using orvo::kelda::appfw::CmdParameters;

void roundTrip(FuzzValues& values) {
    const CmdParameters parameters = values.parameters();
    ZEL::ZELAny_24_8 any;
    orvo::kelda::appfw::writeCmdParameters(any, parameters);
    FUZZ_CHECK(any.hasValue());

    CmdParameters back;
    FUZZ_CHECK(orvo::kelda::appfw::readCmdParameters(any, back));
    FUZZ_CHECK(back.size() == parameters.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        FUZZ_CHECK(back[i].name == parameters[i].name);
        FUZZ_CHECK(FuzzValues::sameAfterNesting(parameters[i].value, back[i].value));
    }
}

void readAnything(FuzzValues& values, FuzzInput& in) {
    const ZEL::ZELAny_24_8 any = in.flag() ? values.parameterListStream() : values.variant();
    CmdParameters target;
    if (in.flag()) target.push_back({"earlier", values.variant()});
    const CmdParameters shared = target;  // the reader must not write through a shared block
    try {
        if (orvo::kelda::appfw::readCmdParameters(any, target)) {
            FUZZ_CHECK(any.hasValue());
            unsigned char* cursor = any.marshaller()->getReadPosition();
            FUZZ_CHECK(target.size() == any.marshaller()->readUInt32(cursor));
        } else {
            FUZZ_CHECK(target.size() == shared.size());
        }
    } catch (const ZEL::ZELSystemException_24&) {
        // The stream ended before its count, or held something else than an element.
    }
    FUZZ_CHECK(shared.size() <= 1);
    if (!shared.empty()) FUZZ_CHECK(shared[0].name == "earlier");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    FuzzValues values(in);
    if (in.flag())
        roundTrip(values);
    else
        readAnything(values, in);
    FuzzValues::checkBalanced();
    return 0;
}
