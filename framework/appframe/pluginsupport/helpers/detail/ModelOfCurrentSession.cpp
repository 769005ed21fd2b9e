/*
 * Walks from the cached persistence framework to its current session and on to that session's
 * model, stopping at the first step that fails. After each host call the result and the handle are
 * tested separately, so a success that comes with a null handle still ends as a failure.
 */
#include "framework/appframe/pluginsupport/helpers/detail/ModelOfCurrentSession.h"

#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistenceSessionInterface.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace appfw {

ZEL::ZELResult_24_8 getModelOfCurrentSession(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface>& model) {
    using ZEL::ZELResult_24_8;
    if (Corvelle::PFW_.isNull()) return ZELResult_24_8(ZELResult_24_8::kGenericFailure);

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface> session;
    ZELResult_24_8 sessionResult;
    Corvelle::PFW_->getCurrentSession(sessionResult, session);
    if (!sessionResult.isOk()) return sessionResult;
    if (session.isNull()) return ZELResult_24_8(ZELResult_24_8::kGenericFailure);

    ZELResult_24_8 modelResult;
    session->getModel(modelResult, model);
    if (!modelResult.isOk()) return modelResult;
    // A successful call that left `model` null becomes the generic failure; with a model the code
    // is 0, which counts as success.
    return ZELResult_24_8(model.isNull() ? ZELResult_24_8::kGenericFailure : 0);
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
