/*
 * Checks that a type's number and its name are each looked up in the host's registry once and then
 * answered from caches that outlive the test. The two directions, number to name and name to
 * number, are cached apart. An empty answer from a registry is kept as well, while an answer given
 * without a registry is not. The tests prove this by counting the requests that reach the fake
 * registry.
 */
#include "Utilities/model/EntityTypeID.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ModelHostFixture.h"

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

TEST_F(EntityTypeIDTest, CopiesAndMovesKeepBothWithoutAskingAgain) {
    typeRegistry().registerType(1006, "Copied.Type");
    EntityTypeID original(1006u);
    // The copy has to be made before the next line moves from `original`, whose contents are not
    // relied on after that.
    EntityTypeID copy(original);
    EntityTypeID moved(std::move(original));
    // `copy` now takes its values from the moved-to object, so the checks below cover copy, move
    // and assignment with a single name request.
    copy = moved;
    EXPECT_EQ(copy.typeID(), 1006u);
    EXPECT_EQ(copy.typeName(), "Copied.Type");
    EXPECT_EQ(moved.typeName(), "Copied.Type");
    EXPECT_EQ(typeRegistry().nameRequests().size(), 1u);
}

}  // namespace
