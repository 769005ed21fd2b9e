/*
 * Builds variants, an event, an entity reference and two-word identifiers, and pins what code that
 * uses them can depend on. A value goes in through a maker or a writer, which labels it with a
 * type code, and comes out through a reader that expects that code. Counted fake objects stand
 * behind the interface values, so those tests also show who holds a reference and when it is given
 * back.
 */
#include "framework/zel/ZELAnyValues.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "framework/zel/EntityReference.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELEvent.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using EntityFake = FakeHostObject<EntityProbeInterface>;
using EomFake = FakeHostObject<EomObjectProbeInterface>;

class VariantValuesTest : public HostFixture {};

TEST_F(VariantValuesTest, PlainValuesReadBackUnderTheirOwnCodeOnly) {
    const ZEL::ZELAny_24_8 text = ZEL::makeStringAny("k\xC3\xA9y");
    const ZEL::ZELAny_24_8 unicode = ZEL::makeUStringAny(icu::UnicodeString(u"\u00e9t\u00e9"));
    const ZEL::ZELAny_24_8 number(std::int32_t{-7});
    const ZEL::ZELAny_24_8 flag(true);
    EXPECT_TRUE(text.typeCode().equals(ZEL::getTC_ZEL_ZELString_24_8()));
    EXPECT_TRUE(unicode.typeCode().equals(ZEL::getTC_ZEL_ZELUString_24_8()));

    std::string textOut = "unchanged";
    icu::UnicodeString unicodeOut(u"unchanged");
    std::int32_t numberOut = 1;
    bool flagOut = false;
    EXPECT_TRUE(ZEL::readStringAny(text, textOut));
    EXPECT_EQ(textOut, "k\xC3\xA9y");
    EXPECT_TRUE(ZEL::readUStringAny(unicode, unicodeOut));
    EXPECT_EQ(unicodeOut, icu::UnicodeString(u"\u00e9t\u00e9"));
    EXPECT_TRUE(ZEL::readInt32Any(number, numberOut));
    EXPECT_EQ(numberOut, -7);
    EXPECT_TRUE(ZEL::readBoolAny(flag, flagOut));
    EXPECT_TRUE(flagOut);

    // A reader that meets another code, or an empty variant, returns false and leaves its output
    // as it was, so a caller's default survives a failed read.
    textOut = "unchanged";
    EXPECT_FALSE(ZEL::readStringAny(unicode, textOut));
    EXPECT_FALSE(ZEL::readStringAny(ZEL::ZELAny_24_8(), textOut));
    EXPECT_EQ(textOut, "unchanged");
    EXPECT_FALSE(ZEL::readUStringAny(text, unicodeOut));
    EXPECT_FALSE(ZEL::readInt32Any(flag, numberOut));
    EXPECT_FALSE(ZEL::readBoolAny(number, flagOut));
    EXPECT_EQ(numberOut, -7);
}

TEST_F(VariantValuesTest, InterfaceVariantsAreTypedByTheInterfaceIdentifier) {
    auto& entity = make<EntityFake>();
    const ZEL::ZELSmartPointer<EntityProbeInterface> handle = entity.handle<EntityProbeInterface>();
    const ZEL::ZELAny_24_8 any = ZEL::makeInterfaceAny(handle);
    // One reference belongs to the handle and one to the variant.
    EXPECT_EQ(entity.refCount(), 2);
    EXPECT_EQ(any.typeCode().getIdFirst(), EntityProbeInterface::interfaceTypeId()->idFirst);
    EXPECT_EQ(any.typeCode().getIdSecond(), EntityProbeInterface::interfaceTypeId()->idSecond);

    {
        const ZEL::ZELIService read = ZEL::readInterfaceAny<EntityProbeInterface>(any);
        EXPECT_EQ(read.ptr, entity.asService());
        EXPECT_EQ(entity.refCount(), 3) << "the reader's handle has a reference of its own";
        // Asking for another interface gives a null handle and takes no reference, so the count of
        // 3 drops back to 2 when the scope ends.
        const ZEL::ZELIService wrong = ZEL::readInterfaceAny<EomObjectProbeInterface>(any);
        EXPECT_EQ(wrong.ptr, nullptr);
    }
    EXPECT_EQ(entity.refCount(), 2);
    // The reader decides by comparing type codes; the object itself is never asked to cast.
    EXPECT_EQ(entity.castCalls(), 0);

    // A null object still makes a variant with a value. A null result from the reader can
    // therefore mean either a wrong type or a stored null, and only the variant tells them apart.
    const ZEL::ZELAny_24_8 nullObject =
        ZEL::makeInterfaceAny(ZEL::ZELSmartPointer<EntityProbeInterface>());
    EXPECT_TRUE(nullObject.hasValue());
    EXPECT_EQ(ZEL::readInterfaceAny<EntityProbeInterface>(nullObject).ptr, nullptr);
}

TEST_F(VariantValuesTest, DefaultEventHasDomainZeroEventZeroAndAnEmptyVariant) {
    const ZEL::Framework::ZELEvent event;
    EXPECT_EQ(event.domainId, 0);
    EXPECT_EQ(event.eventId, 0);
    EXPECT_FALSE(event.data.hasValue());
    // An empty variant has no stream at all, so test for null before reading through it.
    EXPECT_EQ(event.data.marshaller(), nullptr);
}

TEST_F(VariantValuesTest, EntityReferenceIsWrittenAsItsCodeContainerAndThreeWords) {
    auto& container = make<EomFake>();
    ZEL::PersistenceFW::CAEData::EntityReference reference;
    reference.container = container.handle<EomObjectProbeInterface>();
    reference.w1 = 11;
    reference.w2 = 22;
    reference.w3 = 0xFFFFFFFFu;
    {
        ZEL::ZELMarshaller_24_8 stream;
        ZEL::PersistenceFW::CAEData::writeEntityReference(stream, reference);
        // The stream takes its own reference to the container, beside the one held by the
        // reference being written.
        EXPECT_EQ(container.refCount(), 2);

        unsigned char* cursor = stream.getReadPosition();
        const ZEL::ZELTypeCode_24_8 code = stream.readTypeCode(cursor);
        EXPECT_EQ(code.getIdFirst(), 0xcde6bd48aead3286ULL);
        EXPECT_EQ(code.getIdSecond(), 0x9e63981ff9afda25ULL);
        // The type code is the first entry and the reader consumes it itself, so the cursor goes
        // back to the start after the peek above.
        cursor = stream.getReadPosition();
        const ZEL::PersistenceFW::CAEData::EntityReference back =
            ZEL::PersistenceFW::CAEData::readEntityReference(stream, cursor);
        EXPECT_TRUE(stream.atEnd(cursor));
        EXPECT_EQ(back.container.ptr, reference.container.ptr);
        EXPECT_EQ(back.w1, 11u);
        EXPECT_EQ(back.w2, 22u);
        EXPECT_EQ(back.w3, 0xFFFFFFFFu);
        // The value read back adds a third reference. When the scope ends, the stream and that
        // value each give theirs back, which leaves 1.
        EXPECT_EQ(container.refCount(), 3);
    }
    EXPECT_EQ(container.refCount(), 1);
}

TEST(GUIDDATA, OrdersByFirstWordThenSecond) {
    using ZEL::PersistenceFW::CAEData::GUIDDATA;
    const GUIDDATA empty;
    EXPECT_EQ(empty.first, 0u);
    EXPECT_EQ(empty.second, 0u);
    // The second word of the lower value is as large as it can be, which shows that it counts only
    // when the first words are equal: 1 against 2 already decides.
    const GUIDDATA low{1, 0xFFFFFFFFFFFFFFFFULL};
    const GUIDDATA high{2, 0};
    EXPECT_TRUE(low < high);
    EXPECT_FALSE(high < low);
    EXPECT_TRUE((GUIDDATA{2, 1}) < (GUIDDATA{2, 2}));
    EXPECT_FALSE(low < low);
    EXPECT_TRUE(low == (GUIDDATA{1, 0xFFFFFFFFFFFFFFFFULL}));
    EXPECT_TRUE(low != high);
    // Compared as signed, 0x8000000000000000 would be negative and sort before 1.
    EXPECT_TRUE(low < (GUIDDATA{0x8000000000000000ULL, 0})) << "words compare unsigned";
}

}  // namespace
}  // namespace testing
}  // namespace dromla
