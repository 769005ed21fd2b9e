/*
 * Answers product and design-part questions by walking chains of host objects, giving up with
 * false at the first link that is missing. The running product is judged by the title from the
 * host's product information, whereas isProductName compares the name recorded in the current
 * project, so the two can differ. The shared object holds no data, which is why its assignments
 * have nothing to copy.
 */
#include "Utilities/runtime/ProductHelper.h"

#include "ZEL/EOM/IEOMInstanceInterface.h"
#include "ZEL/EOM/IEOMPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPartInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistenceSessionInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "ZEL/PersistenceFW/CAEData/IProjectInterface.h"
#include "ZEL/PersistenceFW/CAEData/ProjectInfo.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/appframe/pluginsupport/helpers/detail/ModelOfCurrentSession.h"
#include "framework/zel/GUIDDATA.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IProductInfoInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IPartInterface;
using ZEL::PersistenceFW::CAEData::IPersistentObjectInterface;

// The title the host's product information reports, or the empty text.
icu::UnicodeString productTitle() {
    // Taking a handle of its own keeps the framework access referenced until the title has been
    // read.
    ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface> access =
        appfw::Corvelle::frameworkAccess_;
    if (!access) return icu::UnicodeString();
    ZEL::ZELSmartPointer<appfw::IProductInfoInterface> info = access->getProductInfo();
    if (!info) return icu::UnicodeString();
    return info->getProductName();
}

// Reads the id of a persistent object; false when there is no object, the host cannot say, or
// the id is zero, which no real object has.
bool readObjectId(const ZEL::ZELSmartPointer<IPersistentObjectInterface>& object, GUIDDATA& id) {
    // The three conditions are checked in this order because the object must exist before it is
    // asked, and the id means something only after a successful answer. Callers must not use the
    // id when this returns false.
    if (!object) return false;
    ZEL::ZELResult_24_8 read;
    object->getGUID(read, id);
    return read.isOk() && id != GUIDDATA{};
}

}  // namespace

ProductHelper* ProductHelper::instance() {
    // Built on the first call; the language guarantees that this initialization happens once even
    // when threads arrive together.
    static ProductHelper helper;
    return &helper;
}

ProductHelper::ProductHelper() = default;
ProductHelper& ProductHelper::operator=(const ProductHelper&) { return *this; }
ProductHelper& ProductHelper::operator=(ProductHelper&&) noexcept { return *this; }

bool ProductHelper::isKeldaProduct() {
    // The match is exact, including case and spaces. A missing title arrives as empty text, which
    // equals neither product name, so both title questions then answer false.
    return productTitle() == icu::UnicodeString(u"Kelda Modeler");
}

bool ProductHelper::isPWTProduct() { return productTitle() == icu::UnicodeString(u"Velmora"); }

bool ProductHelper::isProductName(icu::UnicodeString name) {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPFWInterface> pfw = appfw::Corvelle::PFW_;
    if (!pfw) return false;

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistenceSessionInterface> session;
    ZEL::ZELResult_24_8 sessionResult;
    pfw->getCurrentSession(sessionResult, session);
    // Both the result and the handle are tested, since the next step dereferences the handle. The
    // project step below follows the same rule.
    if (!sessionResult.isOk() || !session) return false;

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IProjectInterface> project;
    ZEL::ZELResult_24_8 projectResult;
    session->getProject(projectResult, project);
    if (!projectResult.isOk() || !project) return false;

    ZEL::PersistenceFW::CAEData::ProjectInfo info;
    ZEL::ZELResult_24_8 infoResult;
    project->getProjectInfo(infoResult, info);
    if (!infoResult.isOk()) return false;
    // Reached only with project information that was read successfully, so an empty name argument
    // matches only a project whose recorded name is empty, not a failed lookup.
    return info.productName == name;
}

bool ProductHelper::isDesignPart(ZEL::ZELSmartPointer<appfw::IEntityInterface> entity) {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IModelInterface> model;
    // Checked first because the design part is asked of this model further down; without a model
    // there is nothing to compare with.
    appfw::getModelOfCurrentSession(model);  // only whether a model came back counts
    if (!model) return false;

    ZEL::ZELSmartPointer<ZEL::EOM::IEOMInstanceInterface> instance;
    // Assigning between handles of different interfaces asks the object for the new interface. A
    // null entity stays null and ends in false below, while an entity that refuses the interface
    // throws.
    instance = entity;
    if (!instance) return false;

    ZEL::ZELSmartPointer<ZEL::EOM::IEOMPartInterface> definition;
    // The entity is an instance; the part it is placed from is its definition, so two instances of
    // the same part give the same answer.
    definition = instance->getDefinition();
    if (!definition) return false;

    ZEL::ZELSmartPointer<IPartInterface> entityPart;
    entityPart.castFrom(definition->getPersistentObject().ptr, false);
    if (!entityPart) return false;

    ZEL::ZELSmartPointer<IPartInterface> designPart;
    ZEL::ZELResult_24_8 designResult;  // not examined: a missing part reads no id
    model->getDesignPart(designResult, designPart);

    ZEL::ZELSmartPointer<IPersistentObjectInterface> entityObject;
    // Both parts are brought to the persistent-object interface because the id is read there.
    // Comparing ids rather than handles lets two different handles to the same stored part match.
    entityObject = entityPart;
    ZEL::ZELSmartPointer<IPersistentObjectInterface> designObject;
    designObject = designPart;

    // Two ids that could not be read would compare equal as zeros; that is no match.
    GUIDDATA entityId;
    GUIDDATA designId;
    const bool entityKnown = readObjectId(entityObject, entityId);
    const bool designKnown = readObjectId(designObject, designId);
    // Both flags must hold before the ids count. If the entity's id was read but the model has no
    // design part, designKnown is false and so is the answer.
    return entityKnown && designKnown && entityId == designId;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
