#include "Utilities/model/EntityTypeID.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ModelHostFixture.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::EntityTypeID;

// The caches live as long as the process: every test uses numbers and names of its own.
using EntityTypeIDTest = ModelHostFixture;

TEST_F(EntityTypeIDTest, TheSameNumberTwiceAsksTheRegistryOnce) {
    typeRegistry().registerType(1001, "StudyManager.VelmoraStudy");
    const EntityTypeID first(1001u);
    const EntityTypeID second(1001u);
    EXPECT_EQ(first.typeName(), "StudyManager.VelmoraStudy");
    EXPECT_EQ(second.typeName(), "StudyManager.VelmoraStudy");
    EXPECT_EQ(second.typeID(), 1001u);
    EXPECT_EQ(typeRegistry().nameRequests(), std::vector<std::uint32_t>{1001});
}

TEST_F(EntityTypeIDTest, NumbersLearntFromNamesAreNotNamesLearntFromNumbers) {
    typeRegistry().registerType(1002, "StudyManager.VelmoraScenario");
    const EntityTypeID byName(icu::UnicodeString("StudyManager.VelmoraScenario"));
    EXPECT_EQ(byName.typeID(), 1002u);
    // The pair is already known from the lookup by name, yet the registry is asked for the name of
    // 1002, because that lookup fills just the name-to-number cache.
    const EntityTypeID byNumber(byName.typeID());
    EXPECT_EQ(byNumber.typeName(), "StudyManager.VelmoraScenario");
    EXPECT_EQ(typeRegistry().idRequests().size(), 1u);
    EXPECT_EQ(typeRegistry().nameRequests(), std::vector<std::uint32_t>{1002});

    const EntityTypeID again(icu::UnicodeString("StudyManager.VelmoraScenario"));
    EXPECT_EQ(again.typeID(), 1002u);
    EXPECT_EQ(typeRegistry().idRequests().size(), 1u);
}

TEST_F(EntityTypeIDTest, NamesThatDifferInCaseAreTwoKeys) {
    typeRegistry().registerType(1003, "Case.Sensitive");
    EXPECT_EQ(EntityTypeID(icu::UnicodeString("Case.Sensitive")).typeID(), 1003u);
    // An unknown name gives 0. Both spellings show up in the request list, so the second was not
    // answered from the first one's entry.
    EXPECT_EQ(EntityTypeID(icu::UnicodeString("case.sensitive")).typeID(), 0u);
    EXPECT_EQ(typeRegistry().idRequests(),
              (std::vector<icu::UnicodeString>{"Case.Sensitive", "case.sensitive"}));
}

TEST_F(EntityTypeIDTest, AnEmptyAnswerIsKeptEvenWhenTheRegistryLearnsTheTypeLater) {
    // This first question stores the empty name for 1004, so the registration that follows comes
    // too late to be seen.
    EXPECT_TRUE(EntityTypeID(1004u).typeName().isEmpty());
    typeRegistry().registerType(1004, "Late.Type");
    EXPECT_TRUE(EntityTypeID(1004u).typeName().isEmpty());
    EXPECT_EQ(typeRegistry().nameRequests(), std::vector<std::uint32_t>{1004});
}

TEST_F(EntityTypeIDTest, WithoutRegistryNothingIsCached) {
    Corvelle::typeRegistry_.reset();
    EXPECT_TRUE(EntityTypeID(1005u).typeName().isEmpty());
    EXPECT_EQ(EntityTypeID(icu::UnicodeString("No.Registry")).typeID(), 0u);

    // Brings the same registry back. The empty answers above must have left nothing behind, so
    // 1005 and its name now resolve, with one request each.
    install(Corvelle::typeRegistry_, typeRegistry());
    typeRegistry().registerType(1005, "No.Registry");
    EXPECT_EQ(EntityTypeID(1005u).typeName(), "No.Registry");
    EXPECT_EQ(EntityTypeID(icu::UnicodeString("No.Registry")).typeID(), 1005u);
    EXPECT_EQ(typeRegistry().nameRequests().size(), 1u);
    EXPECT_EQ(typeRegistry().idRequests().size(), 1u);
}

// A copy or move into an object of another type: the target must end up with the source's
// number and name both, whichever it held before.
struct CarryRow {
    const char* name;
    std::uint32_t source;
    std::uint32_t target;
    void (*carry)(std::optional<EntityTypeID>& target, EntityTypeID& source);
    bool sourceKept;
};

void PrintTo(const CarryRow& row, std::ostream* out) { *out << row.name; }

std::string typeNameOf(std::uint32_t typeId) { return "Carried.Type" + std::to_string(typeId); }

// Readable in failure messages, unlike the string object's bytes.
std::string utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

class EntityTypeIDCarryTest : public EntityTypeIDTest,
                              public ::testing::WithParamInterface<CarryRow> {};

TEST_P(EntityTypeIDCarryTest, TheTargetTakesTheSourcesNumberAndNameWithoutAskingAgain) {
    const CarryRow& row = GetParam();
    typeRegistry().registerType(row.source, icu::UnicodeString::fromUTF8(typeNameOf(row.source)));
    typeRegistry().registerType(row.target, icu::UnicodeString::fromUTF8(typeNameOf(row.target)));
    EntityTypeID source(row.source);
    std::optional<EntityTypeID> target(std::in_place, row.target);
    ASSERT_EQ(utf8(target->typeName()), typeNameOf(row.target));

    row.carry(target, source);
    EXPECT_EQ(target->typeID(), row.source);
    EXPECT_EQ(utf8(target->typeName()), typeNameOf(row.source));
    if (row.sourceKept) {
        EXPECT_EQ(source.typeID(), row.source);
        EXPECT_EQ(utf8(source.typeName()), typeNameOf(row.source));
    }
    EXPECT_EQ(typeRegistry().nameRequests(), (std::vector<std::uint32_t>{row.source, row.target}));
}

INSTANTIATE_TEST_SUITE_P(
    Carries, EntityTypeIDCarryTest,
    ::testing::Values(CarryRow{"CopyConstruction", 1010, 1011,
                               [](std::optional<EntityTypeID>& target, EntityTypeID& source) {
                                   target.reset();
                                   target.emplace(source);
                               },
                               true},
                      CarryRow{"MoveConstruction", 1012, 1013,
                               [](std::optional<EntityTypeID>& target, EntityTypeID& source) {
                                   target.reset();
                                   target.emplace(std::move(source));
                               },
                               false},
                      CarryRow{"CopyAssignment", 1014, 1015,
                               [](std::optional<EntityTypeID>& target, EntityTypeID& source) {
                                   *target = source;
                               },
                               true},
                      CarryRow{"MoveAssignment", 1016, 1017,
                               [](std::optional<EntityTypeID>& target, EntityTypeID& source) {
                                   *target = std::move(source);
                               },
                               false}),
    dromla::testing::RowName());

}  // namespace
