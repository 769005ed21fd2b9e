// The host's variant: a value written through a marshaller stream and sealed under a type code.
#pragma once

#include <cstdint>

#include "ZEL/ZELKernelExport.h"
#include "ZEL/ZELMarshaller_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"

namespace ZEL {

// A variant holds a readable value when it has a stream and a type code and is not being
// written (see `hasValue`). Copies copy the stream, with its own references to the interfaces
// in it; destruction releases them.
class ZEL_KERNEL_API ZELAny_24_8 {
public:
    // An empty variant: no stream, no type code.
    ZELAny_24_8() noexcept = default;
    // A whole number or a flag, under the kernel's own code for it; holds no references.
    ZELAny_24_8(std::int32_t value);
    ZELAny_24_8(bool value);
    // A text would silently become `true` through the bool constructor: write texts with
    // `ZEL::makeStringAny` or `ZEL::makeUStringAny` instead.
    ZELAny_24_8(const char*) = delete;
    // Copies the stream, adding a reference to every interface in it.
    ZELAny_24_8(const ZELAny_24_8& other);
    // Takes other's stream and code; other is left empty.
    ZELAny_24_8(ZELAny_24_8&& other) noexcept;
    // Drops the old value (releasing its interfaces), then copies or takes other's.
    ZELAny_24_8& operator=(const ZELAny_24_8& other);
    ZELAny_24_8& operator=(ZELAny_24_8&& other) noexcept;
    // Releases every interface in the stream.
    ~ZELAny_24_8();

    // Drops the value and hands back a fresh stream, owned by the variant, to write the new one.
    ZELMarshaller_24_8* initializeStream();
    // Seals what was written under `code` (which may be null: the variant then holds no readable
    // value). A stream other than the variant's own is copied in.
    void setData(const ZELTypeCode_24_8& code, ZELMarshaller_24_8* stream);
    // Writes this whole variant into `out` as one nested entry.
    void marshaller_insert(ZELMarshaller_24_8& out) const;
    // Reads one nested variant at `cursor` of `in` into this one, moving the cursor on.
    void marshaller_extract(ZELMarshaller_24_8& in, unsigned char*& cursor);

    // The stream that holds the value (null for an empty variant).
    ZELMarshaller_24_8* marshaller() const noexcept { return m_marshaller; }
    // The type code of the value (null when none was sealed).
    const ZELTypeCode_24_8& typeCode() const noexcept { return m_typeCode; }
    // Set from `initializeStream` until `setData`.
    bool isWriting() const noexcept { return m_writing; }
    // A readable value: a stream, a type code, and not being written.
    bool hasValue() const noexcept {
        return m_marshaller != nullptr && !m_typeCode.isNull() && !m_writing;
    }

private:
    void reset() noexcept;

    ZELMarshaller_24_8* m_marshaller = nullptr;
    ZELTypeCode_24_8 m_typeCode;
    bool m_writing = false;
};

}  // namespace ZEL
