/*
 * Runs one set of typed tests over the framework's exception types, then looks at details of
 * single types. Field tells the shared tests how to fill and check the data a type adds, so they
 * need no knowledge of it. An exception is followed through creation by name, throwit, clone and
 * copyData. The kernel's counts of live exceptions and result data, compared with a baseline taken
 * at the start of a test, show whether an object was leaked or released too early.
 */
#include "framework/zel/FrameworkUserException.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "ZEL/StandIn/KernelHost.h"
#include "ZEL/StandIn/KernelProbe.h"
#include "framework/zel/DependencyManagerException.h"
#include "framework/zel/FileNoAccessException.h"
#include "framework/zel/IncompatiblePathsException.h"
#include "framework/zel/TypeCodeException.h"
#include "framework/zel/TypeRegistryException.h"
#include "framework/zel/UndoRedoFWException.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using ZEL::StandIn::liveExceptions;

// How each type's added field is filled and compared.
template <class T>
struct Field;
// The filled value differs from the 0 of a new object, so a copy that skips the field cannot pass
// for a filled one.
template <>
struct Field<ZEL::EOM::DependencyManagerException> {
    static void fill(ZEL::EOM::DependencyManagerException& e) { e.number = -17; }
    static bool isFilled(const ZEL::EOM::DependencyManagerException& e) { return e.number == -17; }
    static bool isEmpty(const ZEL::EOM::DependencyManagerException& e) { return e.number == 0; }
};
// Shared by the types whose text is an ICU string. The sample has backslashes and a letter outside
// ASCII, so a lossy conversion on the way would show.
template <class T>
struct UnicodeField {
    static void fill(T& e) { e.text = icu::UnicodeString(u"C:\\\u00e4\\file"); }
    static bool isFilled(const T& e) { return e.text == icu::UnicodeString(u"C:\\\u00e4\\file"); }
    static bool isEmpty(const T& e) { return e.text.isEmpty(); }
};
// Adds nothing of its own: the static functions come from the base, and the specialization only
// links the type to them.
template <>
struct Field<ZEL::Util::SystemUtils::FileNoAccessException>
    : UnicodeField<ZEL::Util::SystemUtils::FileNoAccessException> {};
template <>
struct Field<ZEL::Util::SystemUtils::IncompatiblePathsException>
    : UnicodeField<ZEL::Util::SystemUtils::IncompatiblePathsException> {};
// This text is a std::string, which has empty() and not isEmpty(), so the ICU version cannot serve
// here.
template <>
struct Field<ZEL::Framework::Reflection::TypeCodeException> {
    static void fill(ZEL::Framework::Reflection::TypeCodeException& e) { e.text = "bad code"; }
    static bool isFilled(const ZEL::Framework::Reflection::TypeCodeException& e) {
        return e.text == "bad code";
    }
    static bool isEmpty(const ZEL::Framework::Reflection::TypeCodeException& e) {
        return e.text.empty();
    }
};
// For types that carry a result. Both the code and its parameter are checked, because the
// parameters sit in a separate data block that copies may share.
template <class T>
struct ResultField {
    // Appends a parameter, so it may run only once per object: a second fill would make the count
    // 2 and isFilled would turn false.
    static void fill(T& e) {
        e.result.code = 7;
        e.result.addParam("why");
    }
    static bool isFilled(const T& e) {
        return e.result.code == 7 && e.result.getParamCount() == 1 && e.result.getParam(0) == "why";
    }
    // A new result has no data block at all; the first addParam creates it.
    static bool isEmpty(const T& e) { return e.result.code == 0 && !e.result.hasData(); }
};
template <>
struct Field<ZEL::Services::TypeRegistry::TypeRegistryException>
    : ResultField<ZEL::Services::TypeRegistry::TypeRegistryException> {};
template <>
struct Field<orvo::kelda::appfw::UndoRedoFWException>
    : ResultField<orvo::kelda::appfw::UndoRedoFWException> {};

template <class T>
class FrameworkExceptionTest : public HostFixture {};

using ExceptionTypes = ::testing::Types<
    ZEL::EOM::DependencyManagerException, ZEL::Util::SystemUtils::FileNoAccessException,
    ZEL::Util::SystemUtils::IncompatiblePathsException,
    ZEL::Framework::Reflection::TypeCodeException,
    ZEL::Services::TypeRegistry::TypeRegistryException, orvo::kelda::appfw::UndoRedoFWException>;
// A type added to this list also needs a Field specialization, or the tests that use Field will
// not compile for it.
TYPED_TEST_SUITE(FrameworkExceptionTest, ExceptionTypes);

TYPED_TEST(FrameworkExceptionTest, DerivesFromTheKernelsUserException) {
    // Checked at compile time, so a wrong base class stops the build instead of failing a run.
    static_assert(std::is_base_of<ZEL::ZELUserException_24, TypeParam>::value, "user exception");
    static_assert(std::is_base_of<ZEL::ZELException_24, TypeParam>::value, "framework exception");
    const std::string name = TypeParam::kTypeName;
    // Names are written with dots, the form under which the kernel looks up type codes and
    // creators.
    EXPECT_EQ(name.find("::"), std::string::npos);
}

TYPED_TEST(FrameworkExceptionTest, CreatorMakesAnEmptyHeapObjectOfTheType) {
    // Taken before the creation. Other exceptions may be alive in the process, so only the
    // difference means something.
    const std::size_t live = liveExceptions();
    std::unique_ptr<ZEL::ZELException_24> made(
        ZEL::ZELException_24::createByName(TypeParam::kTypeName));
    ASSERT_NE(made, nullptr) << "no creator registered under " << TypeParam::kTypeName;
    const auto* typed = dynamic_cast<const TypeParam*>(made.get());
    ASSERT_NE(typed, nullptr);
    // The creator must mark its object as living on the heap, since throwit deletes a creator-made
    // object and leaves one on the stack alone.
    EXPECT_TRUE(typed->isHeapObject());
    EXPECT_TRUE(Field<TypeParam>::isEmpty(*typed));
    EXPECT_TRUE(typed->getText().empty());
    EXPECT_EQ(liveExceptions(), live + 1);
    // Destroys the object through a pointer to the base class, after which the count must be back
    // at the baseline.
    made.reset();
    EXPECT_EQ(liveExceptions(), live);
}

TYPED_TEST(FrameworkExceptionTest, TypeCodeIsAskedOfTheKernelByDottedName) {
    const std::size_t lookups = ZEL::StandIn::typeCodeNameLookups(TypeParam::kTypeName);
    const TypeParam exception;
    const ZEL::ZELTypeCode_24_8 code = exception.getTypeCode();
    EXPECT_EQ(ZEL::StandIn::typeCodeNameLookups(TypeParam::kTypeName), lookups + 1);
    EXPECT_EQ(code.getName(), TypeParam::kTypeName);
    // Stays after the counter check, because this line asks for the code by name as well and could
    // change the count.
    EXPECT_TRUE(code.equals(ZEL::getCachedTypeCode_24_8(TypeParam::kTypeName, false)));
}

TYPED_TEST(FrameworkExceptionTest, RaisedCopyIsCatchableAsItsOwnTypeAndBothBases) {
    TypeParam exception;
    exception.setText("raised");
    Field<TypeParam>::fill(exception);
    try {
        exception.throwit("as own type");
        FAIL() << "throwit returned";
    } catch (const TypeParam& raised) {
        // What is caught is a copy. The original stays usable, which lets the same object be
        // raised twice more below.
        EXPECT_NE(&raised, &exception);
        EXPECT_TRUE(raised.isThrown());
        EXPECT_EQ(raised.getText(), "raised");
        EXPECT_TRUE(Field<TypeParam>::isFilled(raised));
    }
    EXPECT_THROW(exception.throwit("as user exception"), ZEL::ZELUserException_24);
    try {
        exception.throwit("as framework exception");
        FAIL() << "throwit returned";
    } catch (const ZEL::ZELException_24& raised) {
        // Caught as the base, the exception still names its own type, so the raise did not cut it
        // down to the base part.
        EXPECT_EQ(raised.getTypeCode().getName(), TypeParam::kTypeName);
        EXPECT_STREQ(raised.what(), "raised");
    }
    const std::vector<std::string> contexts = ZEL::StandIn::errorPolicyContexts();
    // The error policy sees the context of each raise. Earlier entries may be present, so at least
    // three are required and only the last is compared.
    ASSERT_GE(contexts.size(), 3u);
    EXPECT_EQ(contexts.back(), "as framework exception");
}

TYPED_TEST(FrameworkExceptionTest, ThrowitOnACreatorMadeObjectDeletesItAndRaisesACopy) {
    const std::size_t live = liveExceptions();
    // Held by a plain pointer on purpose: throwit deletes the object, and a smart pointer would
    // delete it a second time.
    ZEL::ZELException_24* made = ZEL::ZELException_24::createByName(TypeParam::kTypeName);
    ASSERT_NE(made, nullptr);
    made->setText("from the heap");
    // The cast holds because the object was made under this type's own name.
    Field<TypeParam>::fill(*static_cast<TypeParam*>(made));
    EXPECT_EQ(liveExceptions(), live + 1);
    try {
        made->throwit("consume");
        FAIL() << "throwit returned";
    } catch (const TypeParam& raised) {
        EXPECT_EQ(liveExceptions(), live + 1)
            << "the made object is gone, only the raised copy lives";
        EXPECT_FALSE(raised.isHeapObject());
        EXPECT_EQ(raised.getText(), "from the heap");
        EXPECT_TRUE(Field<TypeParam>::isFilled(raised));
    }
    // The raised copy ends with its handler, so nothing is left of either object.
    EXPECT_EQ(liveExceptions(), live);
}

TYPED_TEST(FrameworkExceptionTest, ThrowitOnAStackObjectLeavesItAlive) {
    const std::size_t live = liveExceptions();
    {
        TypeParam exception;
        Field<TypeParam>::fill(exception);
        EXPECT_THROW(exception.throwit("stack"), TypeParam);
        // The raised copy is already destroyed once EXPECT_THROW is done, so the one extra object
        // is the original.
        EXPECT_EQ(liveExceptions(), live + 1);
        EXPECT_TRUE(Field<TypeParam>::isFilled(exception));
    }
    EXPECT_EQ(liveExceptions(), live);
}

TYPED_TEST(FrameworkExceptionTest, ErrorPolicyCannotSuppressTheRaise) {
    // This policy answers each exception with code 1. Whatever it answers, throwit must still
    // raise.
    ZEL::StandIn::setErrorPolicy(
        [](const ZEL::ZELException_24&, const std::string&) { return ZEL::ZELResult_24_8(1); });
    TypeParam exception;
    EXPECT_THROW(exception.throwit("suppress?"), TypeParam);
    // The object made by a creator takes the other path through throwit, the one that deletes it,
    // so it is tried separately.
    ZEL::ZELException_24* made = ZEL::ZELException_24::createByName(TypeParam::kTypeName);
    ASSERT_NE(made, nullptr);
    EXPECT_THROW(made->throwit("suppress?"), TypeParam);
}

TYPED_TEST(FrameworkExceptionTest, CloneAndCopyDataCarryTextAndField) {
    TypeParam original;
    original.setText("original");
    Field<TypeParam>::fill(original);
    // The caller owns the clone. It is taken through the base class, and the cast below shows that
    // the full type was copied.
    std::unique_ptr<ZEL::ZELException_24> clone(original.clone());
    const auto* typed = dynamic_cast<const TypeParam*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getText(), "original");
    EXPECT_TRUE(Field<TypeParam>::isFilled(*typed));

    TypeParam target;
    target.copyData(original);
    EXPECT_EQ(target.getText(), "original");
    EXPECT_TRUE(Field<TypeParam>::isFilled(target));
    // Source and target are the same object here, so a copy that cleared the target first would
    // lose the text and the field.
    target.copyData(target);
    EXPECT_EQ(target.getText(), "original");
    EXPECT_TRUE(Field<TypeParam>::isFilled(target));
}

class FrameworkExceptionDataTest : public HostFixture {};

TEST_F(FrameworkExceptionDataTest, CloneOfATypeRegistryExceptionSharesItsResultData) {
    using ZEL::Services::TypeRegistry::TypeRegistryException;
    const std::size_t liveData = ZEL::StandIn::liveResultData();
    // Allocated by hand so that it can be deleted before its clone.
    auto* original = new TypeRegistryException;
    original->result.code = 12;
    original->result.addParam("shared");
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 1);

    std::unique_ptr<ZEL::ZELException_24> clone(original->clone());
    auto& copy = dynamic_cast<TypeRegistryException&>(*clone);
    // Equal identities mean that both results refer to one data block, which is why the count does
    // not rise with the clone.
    EXPECT_EQ(copy.result.dataIdentity(), original->result.dataIdentity());
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 1) << "shared, not copied";

    delete original;
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 1) << "the clone keeps the data alive";
    EXPECT_EQ(copy.result.code, 12);
    EXPECT_EQ(copy.result.getParam(0), "shared");
    // The last owner goes here, so the block is freed only now.
    clone.reset();
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData);
}

TEST_F(FrameworkExceptionDataTest, CopyDataReplacesTheResultDataOnlyWhenItDiffers) {
    using orvo::kelda::appfw::UndoRedoFWException;
    const std::size_t liveData = ZEL::StandIn::liveResultData();
    UndoRedoFWException source;
    source.result.code = 3;
    source.result.addParam("source");
    UndoRedoFWException target;
    target.result.addParam("target");
    // One block belongs to the source and one to the target, each made by its own addParam.
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 2);

    target.copyData(source);
    EXPECT_EQ(target.result.code, 3);
    EXPECT_EQ(target.result.dataIdentity(), source.result.dataIdentity());
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 1) << "the target's old data was released";
    // The target already shares the source's block. Neither copying it again nor copying the
    // target onto itself may release or add one.
    target.copyData(source);
    target.copyData(target);
    EXPECT_EQ(ZEL::StandIn::liveResultData(), liveData + 1);
    EXPECT_EQ(target.result.getParam(0), "source");

    UndoRedoFWException noData;
    // Copying a result without data must also clear: the target loses its block, and its code goes
    // from 3 back to 0.
    target.copyData(noData);
    EXPECT_FALSE(target.result.hasData());
    EXPECT_EQ(target.result.code, 0);
}

TEST_F(FrameworkExceptionDataTest, CopyDataFromItselfLeavesTheStringTextUnchanged) {
    ZEL::Framework::Reflection::TypeCodeException exception;
    // With 96 characters the text does not fit the small buffer inside common std::string types,
    // so an early release of its memory would affect the comparison.
    exception.text = std::string(64, 'x') + " long enough to live on the heap";
    const std::string before = exception.text;
    exception.copyData(exception);
    EXPECT_EQ(exception.text, before);
}

TEST_F(FrameworkExceptionDataTest, UndoRedoTypeCodeIsAskedForItsDottedName) {
    // Written out here, whereas the typed test compares with kTypeName and would not notice if
    // that constant changed.
    const std::string name = "orvo.kelda.appfw.UndoRedoFWException";
    const std::size_t lookups = ZEL::StandIn::typeCodeNameLookups(name);
    const orvo::kelda::appfw::UndoRedoFWException exception;
    EXPECT_EQ(exception.getTypeCode().getName(), name);
    EXPECT_EQ(ZEL::StandIn::typeCodeNameLookups(name), lookups + 1);
}

TEST_F(FrameworkExceptionDataTest, EveryTypeIsRegisteredWhileTheLibraryIsLoaded) {
    // Also written out in full, so a changed kTypeName cannot alter what is expected.
    const char* names[] = {"ZEL.EOM.DependencyManagerException",
                           "ZEL.Util.SystemUtils.FileNoAccessException",
                           "ZEL.Util.SystemUtils.IncompatiblePathsException",
                           "ZEL.Framework.Reflection.TypeCodeException",
                           "ZEL.Services.TypeRegistry.TypeRegistryException",
                           "orvo.kelda.appfw.UndoRedoFWException"};
    const auto creators = ZEL::StandIn::registeredCreators();
    for (const char* name : names) {
        std::size_t found = 0;
        for (const auto& [typeName, creator] : creators) found += typeName == name ? 1 : 0;
        // At least one and not exactly one, because the registry accepts repeated registrations
        // under a name.
        EXPECT_GE(found, 1u) << name;
    }
}

}  // namespace
}  // namespace testing
}  // namespace dromla
