// The kernel's value stream: whatever is written reads back the same, in order; arbitrary reads
// of any stream either answer or raise the stream's exception; copies keep references balanced.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELMarshaller_24_8.h"
#include "ZEL/ZELSystemException_24.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzValues.h"

namespace {

using dromla::fuzz::FuzzInput;
using dromla::fuzz::FuzzValues;

// Enumerator order matters: writeSome casts the number from in.below(9) straight to a Kind, so 0
// is TypeCode and 8 is Nested. A new kind needs that bound raised and a case in both writeSome and
// readBack.
enum class Kind { TypeCode, Interface, Int32, UInt32, Int64, Bool, String, UString, Nested };

// One write, with what it wrote.
struct Written {
    // Tells which of the members below holds the written value; the others keep their defaults.
    Kind kind;
    ZEL::ZELTypeCode_24_8 code;
    // Compared by address when read back; this raw pointer takes no reference of its own.
    ZEL::ZELIServiceInterface* object = nullptr;
    // Shared by the three integer kinds and Bool. Sixty-four signed bits hold both 32-bit ranges,
    // so 4294967295 written as UInt32 stays positive here.
    std::int64_t number = 0;
    std::string text;
    icu::UnicodeString unicode;
    ZEL::ZELAny_24_8 nested;
};

// Returns the records in the order written, which readBack relies on because it chooses each
// reader from the record, not from the stream. The loop also ends when the input runs out, so an
// empty list is a valid result.
std::vector<Written> writeSome(FuzzInput& in, FuzzValues& values, ZEL::ZELMarshaller_24_8& out) {
    std::vector<Written> written;
    const std::uint32_t count = in.below(24);
    for (std::uint32_t i = 0; i < count && !in.atEnd(); ++i) {
        Written w;
        w.kind = static_cast<Kind>(in.below(9));
        switch (w.kind) {
            case Kind::TypeCode:
                w.code = values.typeCode();
                out.writeTypeCode(w.code);
                break;
            case Kind::Interface:
                w.object = values.object();
                out.writeInterface(w.object);
                break;
            case Kind::Int32:
                w.number = in.i32();
                out.writeInt32(static_cast<std::int32_t>(w.number));
                break;
            case Kind::UInt32:
                w.number = in.u32();
                out.writeUInt32(static_cast<std::uint32_t>(w.number));
                break;
            case Kind::Int64:
                w.number = in.i64();
                out.writeInt64(w.number);
                break;
            case Kind::Bool:
                w.number = in.flag() ? 1 : 0;
                out.writeBool(w.number != 0);
                break;
            case Kind::String:
                w.text = in.text();
                out.writeString(w.text);
                break;
            case Kind::UString:
                w.unicode = values.unicodeText();
                out.writeUString(w.unicode);
                break;
            case Kind::Nested:
                w.nested = values.variant(1);
                w.nested.marshaller_insert(out);
                break;
        }
        // The value is already in the stream by now, so moving the record away loses nothing.
        written.push_back(std::move(w));
    }
    return written;
}

// Starts from a fresh read position on each call, so the same stream can be read back again or
// handed to readAnyhow afterwards. Each read moves the cursor on to the next value.
void readBack(ZEL::ZELMarshaller_24_8& stream, const std::vector<Written>& written) {
    unsigned char* cursor = stream.getReadPosition();
    for (const Written& w : written) {
        switch (w.kind) {
            case Kind::TypeCode:
                FUZZ_CHECK(stream.readTypeCode(cursor).equals(w.code));
                break;
            case Kind::Interface:
                FUZZ_CHECK(stream.readInterface(cursor) == w.object);
                break;
            case Kind::Int32:
                // The 32-bit result is widened to 64 bits for the comparison, so the sign is kept:
                // -1 matches only -1, not 4294967295.
                FUZZ_CHECK(stream.readInt32(cursor) == w.number);
                break;
            case Kind::UInt32:
                FUZZ_CHECK(stream.readUInt32(cursor) == w.number);
                break;
            case Kind::Int64:
                FUZZ_CHECK(stream.readInt64(cursor) == w.number);
                break;
            case Kind::Bool:
                FUZZ_CHECK(stream.readBool(cursor) == (w.number != 0));
                break;
            case Kind::String:
                FUZZ_CHECK(stream.readString(cursor) == w.text);
                break;
            case Kind::UString:
                FUZZ_CHECK(stream.readUString(cursor) == w.unicode);
                break;
            case Kind::Nested: {
                ZEL::ZELAny_24_8 back;
                back.marshaller_extract(stream, cursor);
                FUZZ_CHECK(FuzzValues::sameAfterNesting(w.nested, back));
                break;
            }
        }
    }
    // Catches a write that left extra bytes behind the last value even though each value matched.
    FUZZ_CHECK(stream.atEnd(cursor));
}

// Reads of any kind in any order: each answers or raises the stream's exception, and the cursor
// never leaves the stream.
void readAnyhow(FuzzInput& in, ZEL::ZELMarshaller_24_8& stream) {
    unsigned char* cursor = stream.getReadPosition();
    // The lower bound for the check after each step; cursor itself moves.
    unsigned char* const first = cursor;
    // At most 32 reads for one input, fewer when the input ends.
    for (int step = 0; step < 32 && !in.atEnd(); ++step) {
        try {
            switch (in.below(9)) {
                case 0:
                    (void)stream.readTypeCode(cursor);
                    break;
                case 1:
                    (void)stream.readInterface(cursor);
                    break;
                case 2:
                    (void)stream.readInt32(cursor);
                    break;
                case 3:
                    (void)stream.readUInt32(cursor);
                    break;
                case 4:
                    (void)stream.readInt64(cursor);
                    break;
                case 5:
                    (void)stream.readBool(cursor);
                    break;
                case 6:
                    (void)stream.readString(cursor);
                    break;
                case 7:
                    (void)stream.readUString(cursor);
                    break;
                // Takes the ninth choice, 8, which is the nested value.
                default: {
                    ZEL::ZELAny_24_8 nested;
                    nested.marshaller_extract(stream, cursor);
                    break;
                }
            }
        } catch (const ZEL::ZELSystemException_24&) {
            // A read that does not fit the stream; the next one starts where this one stopped.
        }
        // Reached after a read that threw as well, so a failed read must also leave the cursor
        // within bounds. One past the last byte is allowed.
        FUZZ_CHECK(cursor >= first && cursor <= first + stream.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    FuzzValues values(in);
    {
        // The values live in an inner block so that they and their streams are destroyed before
        // checkBalanced counts references below.
        ZEL::ZELAny_24_8 any;
        ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
        const std::vector<Written> written = writeSome(in, values, *stream);
        // From here on the stream is reached through the value's marshaller() and no longer
        // through this pointer.
        any.setData(values.typeCode(), stream);
        readBack(*any.marshaller(), written);

        ZEL::ZELAny_24_8 copy(any);
        FUZZ_CHECK(FuzzValues::same(copy, any));
        if (copy.marshaller() != nullptr) readBack(*copy.marshaller(), written);
        // Starts out with a value of its own, so the assignment below has to replace existing
        // contents and give back what they held.
        ZEL::ZELAny_24_8 assigned = values.variant();
        assigned = copy;
        FUZZ_CHECK(FuzzValues::same(assigned, any));
        // Comes last because it uses up input that the earlier steps draw from.
        if (any.marshaller() != nullptr) readAnyhow(in, *any.marshaller());
    }
    FuzzValues::checkBalanced();
    return 0;
}
