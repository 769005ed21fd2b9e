/*
 * Stores values as tagged entries in one byte vector and reads them back through a cursor the
 * caller holds. Fixed-size writes go through `put`, and reads go through `take`, which checks tag
 * and size before it moves the cursor; strings and nested variants then fetch their variable part
 * with `takeUnits`. Interface pointers lie in the bytes as raw addresses, so copying, appending
 * and clearing must walk the entries to keep the reference counts right. Numbers are in the
 * machine's own byte order, and a stream has meaning only within its process.
 */
#include "ZEL/ZELMarshaller_24_8.h"

#include <cstring>

#include "ZEL/ZELSystemException_24.h"

namespace ZEL {

namespace {

// Entry tags. Every entry is a tag byte and a fixed-size payload, except strings (a 32-bit
// length, then the units) and nested variants (type-code number, a byte that tells whether the
// variant had a stream at all, and a 32-bit length, then the nested entries themselves), so a
// stream can be walked without knowing what it means.
enum Tag : unsigned char {
    // These letters also show up in read errors: reading a flag where a 32-bit number lies reports
    // expected entry 'b', found 'i'.
    kTypeCode = 'T',
    kInterface = 'I',
    kInt32 = 'i',
    kUInt32 = 'u',
    kInt64 = 'l',
    kBool = 'b',
    kString = 's',
    kUString = 'U',
    kNested = 'A',
};

// Code of stream read failures; the kernel's own, outside the range of cast refusals.
constexpr std::int32_t kStreamError = 2010100001;

// Type-code number, stream flag, entry length.
constexpr std::size_t kNestedHeaderSize = 4 + 1 + 4;

// Payloads follow a one-byte tag and are seldom aligned, so they are copied out instead of being
// read through a cast pointer. T must be trivially copyable.
template <class T>
T load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Throws directly instead of through `throwit`, which may return when the error policy suppresses
// the raise: the readers go on to use the payload and rely on this call not returning.
[[noreturn]] void streamError(const std::string& what) {
    ZELSystemException_24 error(kStreamError, "ZELMarshaller: " + what, false);
    error.setThrow();
    throw error;
}

// Calls f on every interface pointer in [first, last); nested entries are walked in place.
template <class F>
void forEachInterface(const unsigned char* first, const unsigned char* last, F f) {
    // Does no bounds checks of its own: the range must consist of whole entries, starting at a
    // tag.
    while (first < last) {
        const unsigned char tag = *first++;
        switch (tag) {
            case kTypeCode:
                first += 4;
                break;
            case kInterface: {
                auto* object = load<ZELIServiceInterface*>(first);
                if (object != nullptr) f(object);
                first += sizeof(void*);
                break;
            }
            case kInt32:
            case kUInt32:
                first += 4;
                break;
            case kInt64:
                first += 8;
                break;
            case kBool:
                first += 1;
                break;
            case kString:
                first += 4 + load<std::uint32_t>(first);
                break;
            case kUString:
                // The length counts UTF-16 units of two bytes: three units move the walk on by 4 +
                // 6 = 10 bytes.
                first += 4 + 2u * load<std::uint32_t>(first);
                break;
            case kNested:
                // Skips the header only, so the loop goes on with the nested entries as if they
                // were top-level ones; this is how interfaces at any depth are reached.
                first += kNestedHeaderSize;
                break;
            default:
                return;  // not a stream of ours: nothing more to walk
        }
    }
}

}  // namespace

ZELMarshaller_24_8::ZELMarshaller_24_8(const ZELMarshaller_24_8& other) : m_bytes(other.m_bytes) {
    // The bytes were copied with their addresses, so each interface now needs a reference for this
    // stream too.
    addRefAll();
}

ZELMarshaller_24_8& ZELMarshaller_24_8::operator=(const ZELMarshaller_24_8& other) {
    if (this != &other) {
        // References are added before the old ones are released: an object held by both streams
        // could otherwise lose its last reference in between.
        other.addRefAll();
        releaseAll();
        m_bytes = other.m_bytes;
    }
    return *this;
}

ZELMarshaller_24_8::~ZELMarshaller_24_8() { releaseAll(); }

void ZELMarshaller_24_8::addRefAll() const {
    forEachInterface(m_bytes.data(), m_bytes.data() + m_bytes.size(),
                     [](ZELIServiceInterface* object) { object->addRef(); });
}

void ZELMarshaller_24_8::releaseAll() noexcept {
    forEachInterface(m_bytes.data(), m_bytes.data() + m_bytes.size(),
                     [](ZELIServiceInterface* object) {
                         // `release` may hand back a disposer through this pointer; when it does,
                         // the disposal is run here, after the release has returned.
                         ZELIServiceDisposer* disposer = nullptr;
                         object->release(&disposer);
                         if (disposer != nullptr) disposer->dispose();
                     });
    // Emptying the stream goes with the release: bytes left behind would have their interfaces
    // released a second time.
    m_bytes.clear();
}

void ZELMarshaller_24_8::put(unsigned char tag, const void* data, std::size_t size) {
    m_bytes.push_back(tag);
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void ZELMarshaller_24_8::appendBytes(const unsigned char* first, const unsigned char* last) {
    // The source keeps its references, so the appended copy takes its own. The range must hold
    // whole entries.
    forEachInterface(first, last, [](ZELIServiceInterface* object) { object->addRef(); });
    m_bytes.insert(m_bytes.end(), first, last);
}

void ZELMarshaller_24_8::writeTypeCode(ZELTypeCode_24_8 code) {
    const std::uint32_t index = code.getIndex();
    put(kTypeCode, &index, sizeof index);
}

void ZELMarshaller_24_8::writeInterface(ZELIServiceInterface* object) {
    // Null is written as an entry too and reads back as null; the walks skip it, so it has no
    // reference to balance.
    if (object != nullptr) object->addRef();
    put(kInterface, &object, sizeof object);
}

void ZELMarshaller_24_8::writeInt32(std::int32_t value) { put(kInt32, &value, sizeof value); }
void ZELMarshaller_24_8::writeUInt32(std::uint32_t value) { put(kUInt32, &value, sizeof value); }
void ZELMarshaller_24_8::writeInt64(std::int64_t value) { put(kInt64, &value, sizeof value); }

void ZELMarshaller_24_8::writeBool(bool value) {
    const unsigned char byte = value ? 1 : 0;
    put(kBool, &byte, 1);
}

// Length first, then the raw bytes without a terminator, so embedded zero bytes survive: "abc"
// takes 1 + 4 + 3 = 8 bytes.
void ZELMarshaller_24_8::writeString(const std::string& value) {
    const auto length = static_cast<std::uint32_t>(value.size());
    put(kString, &length, sizeof length);
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void ZELMarshaller_24_8::writeUString(const icu::UnicodeString& value) {
    const auto length = static_cast<std::uint32_t>(value.length());
    put(kUString, &length, sizeof length);
    const auto* units = reinterpret_cast<const unsigned char*>(value.getBuffer());
    // Two bytes per unit; an empty text leaves just the tag and a zero length.
    if (length != 0) m_bytes.insert(m_bytes.end(), units, units + 2u * length);
}

void ZELMarshaller_24_8::writeNested(const ZELTypeCode_24_8& code,
                                     const ZELMarshaller_24_8* nested) {
    // A variant with a type code but no stream must not come back as one with an empty stream,
    // which would read as a value: the header keeps the difference.
    unsigned char header[kNestedHeaderSize];
    const std::uint32_t index = code.getIndex();
    const std::uint32_t length = static_cast<std::uint32_t>(nested ? nested->m_bytes.size() : 0);
    // Header layout: the code's number in bytes 0 to 3, the stream flag in byte 4, the length in
    // bytes 5 to 8. `readNested` uses the same offsets.
    std::memcpy(header, &index, 4);
    header[4] = nested != nullptr ? 1 : 0;
    std::memcpy(header + 5, &length, 4);
    put(kNested, header, sizeof header);
    if (nested != nullptr)
        appendBytes(nested->m_bytes.data(), nested->m_bytes.data() + nested->m_bytes.size());
}

// Points into the vector's storage, so a later write may move the bytes and leave the cursor
// dangling; finish writing before reading.
unsigned char* ZELMarshaller_24_8::getReadPosition() noexcept { return m_bytes.data(); }

// Type codes count as entries here: with only a type code left this answers false, although a
// value read would skip it and throw.
bool ZELMarshaller_24_8::atEnd(const unsigned char* cursor) const noexcept {
    return cursor >= m_bytes.data() + m_bytes.size();
}

// Example: a type code followed by a 32-bit number fills 10 bytes. `readInt32` from offset 0 skips
// 5 bytes, finds 'i' at offset 5, returns offset 6 as the payload and leaves the cursor at 10.
const unsigned char* ZELMarshaller_24_8::take(unsigned char*& cursor, unsigned char tag,
                                              std::size_t size) {
    const unsigned char* const first = m_bytes.data();
    const unsigned char* const last = first + m_bytes.size();
    if (cursor < first || cursor > last) streamError("cursor outside the stream");
    // Moves the caller's cursor itself, so type codes skipped here stay skipped even if the checks
    // below throw.
    while (tag != kTypeCode && cursor < last && *cursor == kTypeCode) {
        if (static_cast<std::size_t>(last - cursor) < 5) streamError("truncated type code");
        cursor += 5;
    }
    if (cursor >= last) streamError("read past the end");
    if (*cursor != tag)
        streamError(std::string("expected entry '") + static_cast<char>(tag) + "', found '" +
                    static_cast<char>(*cursor) + "'");
    // The tag byte is taken off first, so `size` is compared with what is really left for the
    // payload.
    if (static_cast<std::size_t>(last - cursor - 1) < size) streamError("truncated entry");
    const unsigned char* payload = cursor + 1;
    cursor += 1 + size;
    return payload;
}

ZELTypeCode_24_8 ZELMarshaller_24_8::readTypeCode(unsigned char*& cursor) {
    return ZELTypeCode_24_8::fromIndex(load<std::uint32_t>(take(cursor, kTypeCode, 4)));
}

ZELIServiceInterface* ZELMarshaller_24_8::readInterface(unsigned char*& cursor) {
    return load<ZELIServiceInterface*>(take(cursor, kInterface, sizeof(void*)));
}

std::int32_t ZELMarshaller_24_8::readInt32(unsigned char*& cursor) {
    return load<std::int32_t>(take(cursor, kInt32, 4));
}

std::uint32_t ZELMarshaller_24_8::readUInt32(unsigned char*& cursor) {
    return load<std::uint32_t>(take(cursor, kUInt32, 4));
}

std::int64_t ZELMarshaller_24_8::readInt64(unsigned char*& cursor) {
    return load<std::int64_t>(take(cursor, kInt64, 8));
}

bool ZELMarshaller_24_8::readBool(unsigned char*& cursor) { return *take(cursor, kBool, 1) != 0; }

std::string ZELMarshaller_24_8::readString(unsigned char*& cursor) {
    const std::uint32_t length = load<std::uint32_t>(take(cursor, kString, 4));
    const unsigned char* text = takeUnits(cursor, length);
    return std::string(reinterpret_cast<const char*>(text), length);
}

icu::UnicodeString ZELMarshaller_24_8::readUString(unsigned char*& cursor) {
    const std::uint32_t length = load<std::uint32_t>(take(cursor, kUString, 4));
    const unsigned char* units = takeUnits(cursor, 2u * static_cast<std::size_t>(length));
    icu::UnicodeString text;
    // ICU gives out a writable buffer of at least this many units; the text may not be used again
    // until `releaseBuffer` has closed it and set its length.
    char16_t* buffer = text.getBuffer(static_cast<std::int32_t>(length));
    if (length != 0) std::memcpy(buffer, units, 2u * static_cast<std::size_t>(length));
    text.releaseBuffer(static_cast<std::int32_t>(length));
    return text;
}

bool ZELMarshaller_24_8::readNested(unsigned char*& cursor, ZELTypeCode_24_8& code,
                                    ZELMarshaller_24_8& nested) {
    const unsigned char* header = take(cursor, kNested, kNestedHeaderSize);
    const bool hadStream = header[4] != 0;
    const std::uint32_t length = load<std::uint32_t>(header + 5);
    // Checks the whole nested range before `code` and `nested` are changed, so a truncated entry
    // leaves both as they were.
    const unsigned char* first = takeUnits(cursor, length);
    code = ZELTypeCode_24_8::fromIndex(load<std::uint32_t>(header));
    nested.releaseAll();
    // The outer stream keeps its references; the nested copy adds its own and can outlive it.
    nested.appendBytes(first, first + length);
    return hadStream;
}

// Relies on a `take` just before it, which has already put the cursor inside the stream; only the
// remaining size is checked here.
const unsigned char* ZELMarshaller_24_8::takeUnits(unsigned char*& cursor, std::size_t size) {
    const unsigned char* const last = m_bytes.data() + m_bytes.size();
    if (static_cast<std::size_t>(last - cursor) < size) streamError("truncated entry");
    const unsigned char* first = cursor;
    cursor += size;
    return first;
}

}  // namespace ZEL
