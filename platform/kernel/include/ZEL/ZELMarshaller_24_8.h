// The kernel's value stream: what a variant holds, written and read in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/ZELKernelExport.h"
#include "ZEL/ZELTypeCode_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {

// A stream of tagged entries. Every interface pointer written into it holds one reference of the
// stream's own, released when the stream is destroyed and added again when it is copied, so a
// variant keeps the objects it carries alive.
//
// Reads take a cursor from `getReadPosition` and move it past the entry read. A read of anything
// but a type code skips type-code entries in front of it, so a reader may ignore the type codes
// a writer put between values. A read that finds another kind of entry, or the end of the
// stream, throws `ZEL::ZELSystemException_24`.
class ZEL_KERNEL_API ZELMarshaller_24_8 {
public:
    ZELMarshaller_24_8() = default;
    // Copies the entries and adds a reference to every interface in them.
    ZELMarshaller_24_8(const ZELMarshaller_24_8& other);
    ZELMarshaller_24_8& operator=(const ZELMarshaller_24_8& other);
    // Releases every interface in the stream.
    ~ZELMarshaller_24_8();

    // Takes the code by value: the stream keeps only its number.
    void writeTypeCode(ZELTypeCode_24_8 code);
    // Adds a reference of the stream's own to a non-null object.
    void writeInterface(ZELIServiceInterface* object);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeBool(bool value);
    void writeString(const std::string& value);
    void writeUString(const icu::UnicodeString& value);

    // The cursor at the first entry.
    unsigned char* getReadPosition() noexcept;
    // True when no entry is left at the cursor.
    bool atEnd(const unsigned char* cursor) const noexcept;

    ZELTypeCode_24_8 readTypeCode(unsigned char*& cursor);
    // Hands back a borrowed pointer: the stream keeps its reference.
    ZELIServiceInterface* readInterface(unsigned char*& cursor);
    std::int32_t readInt32(unsigned char*& cursor);
    std::uint32_t readUInt32(unsigned char*& cursor);
    std::int64_t readInt64(unsigned char*& cursor);
    bool readBool(unsigned char*& cursor);
    std::string readString(unsigned char*& cursor);
    icu::UnicodeString readUString(unsigned char*& cursor);

    std::size_t size() const noexcept { return m_bytes.size(); }
    bool empty() const noexcept { return m_bytes.empty(); }

private:
    friend class ZELAny_24_8;
    // A nested variant: its type code, whether it has a stream (null `nested`: none), then the
    // stream's entries.
    void writeNested(const ZELTypeCode_24_8& code, const ZELMarshaller_24_8* nested);
    // Fills `code` and `nested` and answers whether the written variant had a stream.
    bool readNested(unsigned char*& cursor, ZELTypeCode_24_8& code, ZELMarshaller_24_8& nested);
    void appendBytes(const unsigned char* first, const unsigned char* last);
    void put(unsigned char tag, const void* data, std::size_t size);
    // Checks the entry at the cursor (skipping type codes unless one is wanted) and moves past
    // its tag and fixed payload; hands back the payload.
    const unsigned char* take(unsigned char*& cursor, unsigned char tag, std::size_t size);
    // Moves past `size` raw bytes that follow an entry's length.
    const unsigned char* takeUnits(unsigned char*& cursor, std::size_t size);
    void addRefAll() const;
    void releaseAll() noexcept;

    std::vector<unsigned char> m_bytes;
};

}  // namespace ZEL
