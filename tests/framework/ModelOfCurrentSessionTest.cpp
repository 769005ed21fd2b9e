/*
 * Checks, one table row at a time, which code getModelOfCurrentSession returns and what it leaves
 * in the caller's handle. A row says which links of the chain from framework to session to model
 * exist and which codes the two host questions report. The test builds that chain from fakes,
 * calls once and compares, then checks that the references balance.
 */
#include "framework/appframe/pluginsupport/helpers/detail/ModelOfCurrentSession.h"

#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "fakehost/FakeModel.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistenceSession.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using ModelHandle = ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>;

// Expected when a link of the chain is missing although both host codes are 0.
constexpr std::int32_t kGenericFailure = 2147483647;

// What the caller's handle holds afterwards: what it held before, the session's model, or null.
enum class Holds { Previous, Model, Nothing };

struct SessionRow {
    const char* name;
    bool pfw;
    bool session;
    std::int32_t sessionCode;
    bool model;
    std::int32_t modelCode;
    std::int32_t code;
    Holds holds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SessionRow.
void PrintTo(const SessionRow& row, std::ostream* out) { *out << row.name << " -> " << row.code; }

class ModelOfCurrentSessionTest : public HostFixture,
                                  public ::testing::WithParamInterface<SessionRow> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // PFW_ is static: left set, it would reach the row that needs it null.
        onTearDown([] { orvo::kelda::appfw::Corvelle::PFW_.reset(); });
    }
};

TEST_P(ModelOfCurrentSessionTest, ResultCodeAndModelFollowTheHostsAnswers) {
    const SessionRow& row = GetParam();
    auto& pfw = make<FakePFW>();
    auto& session = make<FakePersistenceSession>();
    auto& model = make<FakeModel>("model");
    auto& previous = make<FakeModel>("previous");
    // All the fakes exist in each row; a false flag only leaves its link unset.
    if (row.session) pfw.setCurrentSession(&session);
    pfw.setSessionResultCode(row.sessionCode);
    if (row.model) session.setModel(&model);
    session.setModelResultCode(row.modelCode);
    if (row.pfw) install(orvo::kelda::appfw::Corvelle::PFW_, pfw);

    {
        // Starting from another model tells an untouched handle from a cleared one. The block ends
        // the handle's life before the final counts are read.
        ModelHandle caller = previous.handle<ZEL::PersistenceFW::CAEData::IModelInterface>();
        const ZEL::ZELResult_24_8 result = orvo::kelda::appfw::getModelOfCurrentSession(caller);
        EXPECT_EQ(result.code, row.code);
        switch (row.holds) {
            case Holds::Previous:
                EXPECT_EQ(caller.ptr, &previous);
                break;
            case Holds::Model:
                EXPECT_EQ(caller.ptr, &model);
                break;
            case Holds::Nothing:
                EXPECT_TRUE(caller.isNull());
                break;
        }
        EXPECT_EQ(session.refCount(), 0) << "the session is released before the answer";
    }
    EXPECT_EQ(model.refCount(), 0);
    EXPECT_EQ(previous.refCount(), 0);
}

// A failing session question (5) leaves the handle alone, but a failing model question (7) still
// delivers the model, so the code decides, not the handle. A session without a model reports 0,
// yet the caller gets the generic failure and a null handle.
INSTANTIATE_TEST_SUITE_P(
    Table, ModelOfCurrentSessionTest,
    ::testing::Values(
        SessionRow{"NoPersistenceFramework", false, true, 0, true, 0, kGenericFailure,
                   Holds::Previous},
        SessionRow{"SessionQuestionFails", true, true, 5, true, 0, 5, Holds::Previous},
        SessionRow{"NoCurrentSession", true, false, 0, true, 0, kGenericFailure, Holds::Previous},
        SessionRow{"ModelQuestionFails", true, true, 0, true, 7, 7, Holds::Model},
        SessionRow{"SessionWithoutModel", true, true, 0, false, 0, kGenericFailure, Holds::Nothing},
        SessionRow{"ModelFound", true, true, 0, true, 0, 0, Holds::Model}),
    [](const ::testing::TestParamInfo<SessionRow>& info) { return info.param.name; });

}  // namespace
}  // namespace testing
}  // namespace dromla
