#include "Utilities/runtime/ProductHelper.h"

#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ZEL/EOM/IEOMInstanceInterface.h"
#include "ZEL/EOM/IEOMPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "ZEL/PersistenceFW/CAEData/ProjectInfo.h"
#include "fakehost/FakeEOMPart.h"
#include "fakehost/FakeEntityInstance.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeModel.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistenceSession.h"
#include "fakehost/FakePersistentPart.h"
#include "fakehost/FakeProductInfo.h"
#include "fakehost/FakeProject.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/HostFixture.h"

namespace {

using dromla::testing::FakeEntityInstance;
using dromla::testing::FakeEOMPart;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakeModel;
using dromla::testing::FakePersistenceSession;
using dromla::testing::FakePersistentPart;
using dromla::testing::FakePFW;
using dromla::testing::FakeProductInfo;
using dromla::testing::FakeProject;
using dromla::testing::HostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntityInterface;
using orvo::kelda::plugin::dromla::ProductHelper;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using EntityHandle = ZEL::ZELSmartPointer<IEntityInterface>;

// Dereferences without a check; that instance() gives a non-null pointer, and the same one again,
// is tested just below.
ProductHelper& helper() { return *ProductHelper::instance(); }

TEST(ProductHelperInstanceTest, InstanceIsOneObject) {
    EXPECT_NE(ProductHelper::instance(), nullptr);
    EXPECT_EQ(ProductHelper::instance(), ProductHelper::instance());
}

struct TitleRow {
    const char* name;
    const char16_t* title;
    bool kelda;
    bool velmora;
};

void PrintTo(const TitleRow& row, std::ostream* out) { *out << row.name; }

class ProductTitleTest : public HostFixture, public ::testing::WithParamInterface<TitleRow> {};

TEST_P(ProductTitleTest, TitleIsComparedExactly) {
    auto& access = make<FakeFrameworkAccess>();
    auto& info = make<FakeProductInfo>(icu::UnicodeString(GetParam().title));
    access.setProductInfo(&info);
    install(Corvelle::frameworkAccess_, access);
    EXPECT_EQ(helper().isKeldaProduct(), GetParam().kelda);
    EXPECT_EQ(helper().isPWTProduct(), GetParam().velmora);
    EXPECT_EQ(info.refCount(), 0);
}

// The near misses pin down the comparison: "kelda modeler" fails on case alone, and "Velmora 2"
// would pass if a matching beginning were enough.
INSTANTIATE_TEST_SUITE_P(Titles, ProductTitleTest,
                         ::testing::Values(TitleRow{"Kelda", u"Kelda Modeler", true, false},
                                           TitleRow{"Velmora", u"Velmora", false, true},
                                           TitleRow{"OtherCase", u"kelda modeler", false, false},
                                           TitleRow{"Longer", u"Velmora 2", false, false},
                                           TitleRow{"Empty", u"", false, false}),
                         [](const ::testing::TestParamInfo<TitleRow>& info) {
                             return info.param.name;
                         });

class ProductTitleWithoutHostTest : public HostFixture {};

// The two steps break the chain at different points: first there is no framework access at all,
// then there is one without product information. Neither may throw or match a title.
TEST_F(ProductTitleWithoutHostTest, NoFrameworkAccessOrNoProductInformationIsNoProduct) {
    EXPECT_FALSE(helper().isKeldaProduct());
    EXPECT_FALSE(helper().isPWTProduct());

    auto& access = make<FakeFrameworkAccess>();  // hands out no product information
    install(Corvelle::frameworkAccess_, access);
    EXPECT_FALSE(helper().isKeldaProduct());
    EXPECT_FALSE(helper().isPWTProduct());
    EXPECT_EQ(access.refCount(), 1) << "only the service cache's reference";
}

class ProductHelperTest : public HostFixture {
protected:
    // A persistence framework whose current session has a project and a model; the pieces are
    // left for each test to break.
    void SetUp() override {
        HostFixture::SetUp();
        pfw = &make<FakePFW>();
        session = &make<FakePersistenceSession>();
        project = &make<FakeProject>();
        model = &make<FakeModel>();
        pfw->setCurrentSession(session);
        session->setProject(project);
        session->setModel(model);
        // The first three texts say "Velmora" and productName says "Kelda Modeler", so a
        // comparison with the wrong field gives the opposite answer in the name test.
        ZEL::PersistenceFW::CAEData::ProjectInfo info;
        info.first = u"Velmora";
        info.second = u"Velmora";
        info.third = u"Velmora";
        info.productName = u"Kelda Modeler";
        project->setInfo(info);
        install(Corvelle::PFW_, *pfw);

        entity = &make<FakeEntityInstance>();
        definition = &make<FakeEOMPart>();
        // Two separate objects with equal ids. The match in the tests therefore comes from the id
        // and not from both sides being the same object.
        entityPart = &make<FakePersistentPart>(GUIDDATA{0x11, 0x22}, "entity part");
        designPart = &make<FakePersistentPart>(GUIDDATA{0x11, 0x22}, "design part");
        entity->setDefinition(definition->asService());
        definition->setPersistentObject(entityPart);
        model->setDesignPart(designPart);
    }

    EntityHandle entityHandle() { return entity->handle<IEntityInterface>(); }

    FakePFW* pfw = nullptr;
    FakePersistenceSession* session = nullptr;
    FakeProject* project = nullptr;
    FakeModel* model = nullptr;
    FakeEntityInstance* entity = nullptr;
    FakeEOMPart* definition = nullptr;
    FakePersistentPart* entityPart = nullptr;
    FakePersistentPart* designPart = nullptr;
};

TEST_F(ProductHelperTest, ProductNameIsTheFourthTextOfTheProjectInformation) {
    EXPECT_TRUE(helper().isProductName(u"Kelda Modeler"));
    EXPECT_FALSE(helper().isProductName(u"Velmora")) << "the first three texts do not count";
    EXPECT_FALSE(helper().isProductName(u"kelda modeler"));
    // Three calls give three requests, so the project information is read anew for each question
    // and not kept.
    EXPECT_EQ(project->infoRequests(), 3);
}

// Breaks one link at a time, from the project back to the cached framework, and repairs it before
// moving on, so that a false answer has a single cause. Each link is tried with a failed result
// code and then as null, except the project information, which has just a code, and the framework,
// which is just reset.
TEST_F(ProductHelperTest, ProductNameIsFalseWhenAnyStepOfTheChainFails) {
    const icu::UnicodeString name(u"Kelda Modeler");
    project->setResultCode(2147483647);
    EXPECT_FALSE(helper().isProductName(name));
    project->setResultCode(0);

    session->setProjectResultCode(2147483647);
    EXPECT_FALSE(helper().isProductName(name));
    session->setProjectResultCode(0);
    session->setProject(nullptr);
    EXPECT_FALSE(helper().isProductName(name));
    session->setProject(project);

    pfw->setSessionResultCode(2147483647);
    EXPECT_FALSE(helper().isProductName(name));
    pfw->setSessionResultCode(0);
    pfw->setCurrentSession(nullptr);
    EXPECT_FALSE(helper().isProductName(name));
    pfw->setCurrentSession(session);

    Corvelle::PFW_.reset();
    EXPECT_FALSE(helper().isProductName(name));
    EXPECT_EQ(project->infoRequests(), 1) << "only the first case reached the project";
}

TEST_F(ProductHelperTest, ProjectInformationWithAFailedAnswerIsNotTrusted) {
    project->setResultCode(2147483647, true);  // reports trouble, fills the record all the same
    // The record holds exactly the name asked for, so false can come from the result code alone.
    EXPECT_FALSE(helper().isProductName(u"Kelda Modeler"));
    EXPECT_EQ(project->infoRequests(), 1);
}

TEST_F(ProductHelperTest, EntityOfTheDesignPartHasItsId) {
    EXPECT_TRUE(helper().isDesignPart(entityHandle()));
    EXPECT_EQ(entityPart->idRequests(), 1);
    EXPECT_EQ(designPart->idRequests(), 1);
}

TEST_F(ProductHelperTest, EntityOfAnotherPartIsNotOfTheDesignPart) {
    // Differs from the design part's {0x11, 0x22} in the second number alone, so a comparison that
    // stopped after the first would wrongly match.
    auto& otherPart = make<FakePersistentPart>(GUIDDATA{0x11, 0x23}, "other part");
    definition->setPersistentObject(&otherPart);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));
}

TEST_F(ProductHelperTest, MissingModelOrEntityIsNoDesignPart) {
    EXPECT_FALSE(helper().isDesignPart(EntityHandle()));
    session->setModel(nullptr);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));
    // With no entity there is nothing to read, and with no model the entity part's id is not
    // requested either.
    EXPECT_EQ(entityPart->idRequests(), 0);
}

// Cuts the entity's side in three places: no persistent object, one that is not a part, and no
// definition. The second gives false, not the cast error that other missing interfaces raise. The
// design part's id stays unread throughout, so the entity's part has to be found first.
TEST_F(ProductHelperTest, MissingDefinitionOrPartIsNoDesignPart) {
    definition->setPersistentObject(nullptr);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));

    // A persistent object that is not a part.
    auto& notAPart = make<FakePersistentPart>(GUIDDATA{0x11, 0x22}, "not a part");
    notAPart.refuseInterface<ZEL::PersistenceFW::CAEData::IPartInterface>(1);
    definition->setPersistentObject(&notAPart);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));

    entity->setDefinition(nullptr);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));
    EXPECT_EQ(designPart->idRequests(), 0);
}

// Two ids that could not be read are both zero; equal zeros would claim a match.
TEST_F(ProductHelperTest, IdsThatCannotBeReadNeverMatch) {
    model->setDesignPart(nullptr);
    auto& unnamedPart = make<FakePersistentPart>(GUIDDATA{}, "part without id");
    definition->setPersistentObject(&unnamedPart);
    EXPECT_FALSE(helper().isDesignPart(entityHandle())) << "no design part, entity id zero";

    auto& unnamedDesign = make<FakePersistentPart>(GUIDDATA{}, "design without id");
    model->setDesignPart(&unnamedDesign);
    EXPECT_FALSE(helper().isDesignPart(entityHandle())) << "both ids zero";

    definition->setPersistentObject(entityPart);
    model->setDesignPart(designPart);
    // Both ids now exist and are equal, but the requests fail without handing them over.
    entityPart->setResultCode(2147483647);
    designPart->setResultCode(2147483647);
    EXPECT_FALSE(helper().isDesignPart(entityHandle())) << "neither id could be read";
    entityPart->setResultCode(0);
    // One readable id is not enough: the entity's {0x11, 0x22} has no valid counterpart while the
    // design part still fails.
    EXPECT_FALSE(helper().isDesignPart(entityHandle())) << "the design part's id is unknown";

    // Ids handed over with a failed answer are not trusted, even when they are equal.
    entityPart->setResultCode(2147483647, true);
    designPart->setResultCode(2147483647, true);
    EXPECT_FALSE(helper().isDesignPart(entityHandle())) << "both ids came with a failure";
    entityPart->setResultCode(0);
    designPart->setResultCode(0);
    // The counterpart to the refusals above: with the same objects and ids, clearing the two
    // result codes is enough to turn the answer to true.
    EXPECT_TRUE(helper().isDesignPart(entityHandle())) << "the same ids, read without trouble";
}

TEST_F(ProductHelperTest, ModelWithoutDesignPartMatchesNoEntity) {
    model->setDesignPart(nullptr);
    EXPECT_FALSE(helper().isDesignPart(entityHandle()));
}

const std::string kCastPrefix = "Cast from interface ZEL.ZELIService to ";
const std::string kCastEnding = " failed. Object does not implement the desired interface.";

// The handle passed in is obtained as IEntityInterface, which is not refused, so the error comes
// from the cast to IEOMInstance inside isDesignPart. A null entity gives false instead.
TEST_F(ProductHelperTest, EntityThatIsNoInstanceThrows) {
    entity->refuseInterface<ZEL::EOM::IEOMInstanceInterface>(1);
    EXPECT_ZEL_SYSTEM_EXCEPTION(helper().isDesignPart(entityHandle()), 2010000001,
                                kCastPrefix + "ZEL.EOM.IEOMInstance" + kCastEnding);
}

// A definition that is present but of the wrong kind throws, whereas an absent one gives false.
TEST_F(ProductHelperTest, DefinitionThatIsNoPartObjectThrows) {
    definition->refuseInterface<ZEL::EOM::IEOMPartInterface>(1);
    EXPECT_ZEL_SYSTEM_EXCEPTION(helper().isDesignPart(entityHandle()), 2010000001,
                                kCastPrefix + "ZEL.EOM.IEOMPart" + kCastEnding);
}

// The two sides treat a wrong kind differently. A persistent object of the entity that is not a
// part gives false, but a design part without IPersistentObject throws, so callers of isDesignPart
// have to expect an exception as well as false.
TEST_F(ProductHelperTest, DesignPartThatIsNoPersistentObjectThrows) {
    designPart->refuseInterface<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>(1);
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        helper().isDesignPart(entityHandle()), 2010000001,
        kCastPrefix + "ZEL.PersistenceFW.CAEData.IPersistentObject" + kCastEnding);
}

}  // namespace
