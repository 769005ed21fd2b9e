// The host's command parameters, a sequence of {name, value}, and their form inside a variant.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELTypeCodeCache.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Destroying an element destroys the value, then the name.
struct CmdParameter {
    std::string name;
    ZEL::ZELAny_24_8 value;
};

using CmdParameters = ZEL::ZELSequence<CmdParameter>;

// Type code of a whole CmdParameters value.
inline ZEL::ZELTypeCode_24_8 cmdParametersTypeCode() {
    static ZEL::ZELTypeCodeCache cache(0x842f14211789310fULL, 0x8a6ccefe5e88ae62ULL);
    return cache.get();
}

// Type code of one element record.
inline ZEL::ZELTypeCode_24_8 cmdParameterTypeCode() {
    static ZEL::ZELTypeCodeCache cache(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL);
    return cache.get();
}

// Appends the parameters to `stream`: the count, then per element its record type code, its
// name and its value as a nested variant. The stream takes its own references to objects in the
// values.
inline void writeCmdParameterList(ZEL::ZELMarshaller_24_8& stream,
                                  const CmdParameters& parameters) {
    stream.writeUInt32(static_cast<std::uint32_t>(parameters.size()));
    for (const CmdParameter& parameter : parameters) {
        stream.writeTypeCode(cmdParameterTypeCode());
        stream.writeString(parameter.name);
        parameter.value.marshaller_insert(stream);
    }
}

// Writes the parameters into `any` as `writeCmdParameterList` does, sealed under the
// CmdParameters code.
inline void writeCmdParameters(ZEL::ZELAny_24_8& any, const CmdParameters& parameters) {
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    writeCmdParameterList(*stream, parameters);
    any.setData(cmdParametersTypeCode(), stream);
}

// Reads parameters written by `writeCmdParameters` into `parameters` (names and values only)
// and answers true; a variant without a readable value, or of another type, reads nothing and
// answers false. A stream that ends before the count it states throws the stream's
// `ZEL::ZELSystemException_24`; what was read so far stays in `parameters`.
inline bool readCmdParameters(const ZEL::ZELAny_24_8& any, CmdParameters& parameters) {
    if (!ZEL::holdsType(any, cmdParametersTypeCode())) return false;
    ZEL::ZELMarshaller_24_8& stream = *any.marshaller();
    unsigned char* cursor = stream.getReadPosition();
    const std::uint32_t count = stream.readUInt32(cursor);
    parameters.detach();
    // The count comes from the stream and may be anything: the sequence grows only by elements
    // actually read, so a short stream fails at its end instead of allocating for the count.
    for (std::uint32_t i = 0; i < count; ++i) {
        CmdParameter parameter;
        parameter.name = stream.readString(cursor);
        parameter.value.marshaller_extract(stream, cursor);
        if (i < parameters.size())
            parameters.at(i) = std::move(parameter);
        else
            parameters.push_back(std::move(parameter));
    }
    parameters.resize(count);
    return true;
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
