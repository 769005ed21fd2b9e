// Variants, streams and parameter lists made from fuzzer bytes, over a few counted host objects,
// and the comparisons the harnesses check them with.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELMarshaller_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeObjectCounters.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace dromla {
namespace fuzz {

// Values may hold references to the pool's objects; `checkBalanced` proves, once every value of
// a run is gone, that each reference taken was given back exactly once.
class FuzzValues {
public:
    using Object = testing::FakeHostObject<ZEL::ZELIServiceInterface>;
    static constexpr int kMaxDepth = 3;

    explicit FuzzValues(FuzzInput& input) : m_in(input) {}

    // One of the pool's objects, or null.
    ZEL::ZELIServiceInterface* object() {
        const std::uint32_t pick = m_in.below(pool().size() + 1);
        return pick == pool().size() ? nullptr : pool()[pick].asService();
    }

    // A type code the library knows, a kernel code by number (often none), or the null code.
    ZEL::ZELTypeCode_24_8 typeCode() {
        switch (m_in.below(8)) {
            case 0:
                return ZEL::ZELTypeCode_24_8();
            case 1:
                return ZEL::getTC_ZEL_ZELInt32_24_8();
            case 2:
                return ZEL::getTC_ZEL_ZELBool_24_8();
            case 3:
                return ZEL::getTC_ZEL_ZELString_24_8();
            case 4:
                return ZEL::getTC_ZEL_ZELUString_24_8();
            case 5:
                return orvo::kelda::appfw::cmdParametersTypeCode();
            case 6:
                return orvo::kelda::appfw::cmdParameterTypeCode();
            default:
                return ZEL::ZELTypeCode_24_8::fromIndex(m_in.below(64));
        }
    }

    icu::UnicodeString unicodeText() {
        icu::UnicodeString result;
        const std::uint32_t length = m_in.below(17);
        for (std::uint32_t i = 0; i < length; ++i) result.append(m_in.unit());
        return result;
    }

    // Up to eight entries of any kind, nested variants included.
    void writeEntries(ZEL::ZELMarshaller_24_8& stream, int depth) {
        const std::uint32_t count = m_in.below(9);
        for (std::uint32_t i = 0; i < count && !m_in.atEnd(); ++i) {
            switch (m_in.below(depth < kMaxDepth ? 9 : 8)) {
                case 0:
                    stream.writeTypeCode(typeCode());
                    break;
                case 1:
                    stream.writeInterface(object());
                    break;
                case 2:
                    stream.writeInt32(m_in.i32());
                    break;
                case 3:
                    stream.writeUInt32(m_in.u32());
                    break;
                case 4:
                    stream.writeInt64(m_in.i64());
                    break;
                case 5:
                    stream.writeBool(m_in.flag());
                    break;
                case 6:
                    stream.writeString(m_in.text());
                    break;
                case 7:
                    stream.writeUString(unicodeText());
                    break;
                default:
                    variant(depth + 1).marshaller_insert(stream);
                    break;
            }
        }
    }

    // Any variant: empty, the plain kinds, an object, a code without value, one still being
    // written, a parameter list (well formed or not), or arbitrary entries under any code.
    ZEL::ZELAny_24_8 variant(int depth = 0) {
        switch (m_in.below(depth < kMaxDepth ? 11 : 8)) {
            case 0:
                return ZEL::ZELAny_24_8();
            case 1:
                return ZEL::ZELAny_24_8(m_in.i32());
            case 2:
                return ZEL::ZELAny_24_8(m_in.flag());
            case 3:
                return ZEL::makeStringAny(m_in.text());
            case 4:
                return ZEL::makeUStringAny(unicodeText());
            case 5: {
                ZEL::ZELIService handle;
                handle.ptr = object();
                if (handle.ptr != nullptr) handle.ptr->addRef();
                return ZEL::makeInterfaceAny(handle);
            }
            case 6: {
                ZEL::ZELAny_24_8 valueLess;
                valueLess.setData(typeCode(), nullptr);
                return valueLess;
            }
            case 7: {
                ZEL::ZELAny_24_8 unsealed;
                writeEntries(*unsealed.initializeStream(), kMaxDepth);
                return unsealed;
            }
            case 8: {
                ZEL::ZELAny_24_8 list;
                orvo::kelda::appfw::writeCmdParameters(list, parameters(depth + 1));
                return list;
            }
            case 9:
                return parameterListStream(depth + 1);
            default: {
                ZEL::ZELAny_24_8 any;
                ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
                writeEntries(*stream, depth);
                any.setData(typeCode(), stream);
                return any;
            }
        }
    }

    // A well-formed parameter list; names come from a small alphabet so that they repeat.
    orvo::kelda::appfw::CmdParameters parameters(int depth = 0) {
        orvo::kelda::appfw::CmdParameters result;
        const std::uint32_t count = m_in.below(9);
        for (std::uint32_t i = 0; i < count && !m_in.atEnd(); ++i) {
            std::string name = m_in.flag() ? m_in.text(3) : std::string(1, 'a' + m_in.below(4));
            result.push_back({std::move(name), variant(depth)});
        }
        return result;
    }

    // A variant under the parameter-list code whose stream states any count, followed by
    // entries that may or may not be elements.
    ZEL::ZELAny_24_8 parameterListStream(int depth = 0) {
        ZEL::ZELAny_24_8 any;
        ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
        stream->writeUInt32(m_in.flag() ? m_in.u32() : m_in.below(6));
        const std::uint32_t elements = m_in.below(5);
        for (std::uint32_t i = 0; i < elements && !m_in.atEnd(); ++i) {
            if (m_in.flag()) stream->writeTypeCode(orvo::kelda::appfw::cmdParameterTypeCode());
            stream->writeString(m_in.text(4));
            if (m_in.flag())
                variant(depth + 1).marshaller_insert(*stream);
            else
                writeEntries(*stream, depth + 1);
        }
        any.setData(orvo::kelda::appfw::cmdParametersTypeCode(), stream);
        return any;
    }

    // The same stream bytes (objects compare by address).
    static bool sameStream(const ZEL::ZELMarshaller_24_8* a, const ZEL::ZELMarshaller_24_8* b) {
        if ((a == nullptr) != (b == nullptr)) return false;
        if (a == nullptr) return true;
        auto* first = const_cast<ZEL::ZELMarshaller_24_8*>(a);
        auto* second = const_cast<ZEL::ZELMarshaller_24_8*>(b);
        return first->size() == second->size() &&
               (first->size() == 0 || std::memcmp(first->getReadPosition(),
                                                  second->getReadPosition(), first->size()) == 0);
    }

    // Equal in every part: code, stream, and whether it is still being written.
    static bool same(const ZEL::ZELAny_24_8& a, const ZEL::ZELAny_24_8& b) {
        return a.isWriting() == b.isWriting() && a.typeCode().equals(b.typeCode()) &&
               sameStream(a.marshaller(), b.marshaller());
    }

    // What a variant becomes when written into a stream and read back: a variant still being
    // written comes back sealed under no code; everything else comes back as it was.
    static bool sameAfterNesting(const ZEL::ZELAny_24_8& original, const ZEL::ZELAny_24_8& back) {
        const ZEL::ZELTypeCode_24_8 code =
            original.isWriting() ? ZEL::ZELTypeCode_24_8() : original.typeCode();
        return !back.isWriting() && back.typeCode().equals(code) &&
               back.hasValue() == (!original.isWriting() && original.hasValue()) &&
               sameStream(original.marshaller(), back.marshaller());
    }

    // Every reference to the pool's objects has come back, and none twice.
    static void checkBalanced() {
        for (Object& object : pool()) FUZZ_CHECK(object.refCount() == 0);
        FUZZ_CHECK(testing::FakeObjectCounters::overReleases() == 0);
    }

private:
    static std::array<Object, 3>& pool() {
        static std::array<Object, 3> objects;
        return objects;
    }

    FuzzInput& m_in;
};

}  // namespace fuzz
}  // namespace dromla
