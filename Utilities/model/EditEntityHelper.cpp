/*
 * Turns any form of target into one host list at construction, then edits through that list. The
 * single-target constructors delegate to the sequence ones, which let `EntConvert` resolve the
 * targets. `setAttribute` goes from the list back to the first entity and calls it directly, while
 * `setProperties` gives the whole list to a host command.
 */
#include "Utilities/model/EditEntityHelper.h"

#include <utility>

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/model/EntConvert.h"
#include "ZEL/ZELResult_24_8.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntityListInterface.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"
#include "orvo/kelda/appfw/IURCommandInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using ConstListHandle =
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;

const char* const kModifyObjects = "ModifyObjects";
const char* const kCorePlugin = "ORVO.CorePlugin";

// The read-only list of the entity list; null for a null entity list.
ConstListHandle targetsOf(const EntConvert::EntityListHandle& entityList) {
    ConstListHandle targets;
    if (entityList) entityList->getConstList(targets);
    return targets;
}

// The invoker is taken by value because each call builds a fresh one; the two `setProperties`
// forms differ only in how they construct it.
void modifyObjects(CmdInvoker invoker, const ConstListHandle& targets, const DataBunch& values) {
    DataBunch parameters;
    parameters.setData("objects", targets);
    // The bunch is nested as a single value, so its own keys cannot collide with "objects" or
    // "values".
    parameters.setData("values", values.toZELAny());
    invoker.invoke(parameters.toCmdParams());  // the result is dropped
}

}  // namespace

EditEntityHelper::EditEntityHelper(const ZEL::PersistenceFW::CAEData::EntityReference& reference)
    : EditEntityHelper(ZEL::PersistenceFW::CAEData::EntityReferenceSequence{reference}) {}

EditEntityHelper::EditEntityHelper(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& entity)
    : EditEntityHelper(appfw::IEntities{entity}) {}

EditEntityHelper::EditEntityHelper(
    const ZEL::PersistenceFW::CAEData::EntityReferenceSequence& references)
    : m_targets(targetsOf(EntConvert().toEntList(references))) {}

EditEntityHelper::EditEntityHelper(const appfw::IEntities& entities)
    : m_targets(targetsOf(EntConvert().toEntList(entities))) {}

EditEntityHelper::EditEntityHelper(const EditEntityHelper& other) = default;
EditEntityHelper::EditEntityHelper(EditEntityHelper&& other) noexcept = default;
EditEntityHelper& EditEntityHelper::operator=(const EditEntityHelper& other) = default;

EditEntityHelper& EditEntityHelper::operator=(EditEntityHelper&& other) noexcept {
    // Exchanging the raw pointers changes no reference count and makes self-assignment harmless.
    // The former list lives on until the source releases it.
    std::swap(m_targets.ptr, other.m_targets.ptr);
    return *this;
}

EditEntityHelper::~EditEntityHelper() = default;

void EditEntityHelper::setAttribute(std::string name, const ZEL::ZELAny_24_8& value) {
    const ZEL::PersistenceFW::CAEData::EntityReferenceSequence references =
        EntConvert().toEntRefSeq(m_targets);
    // Covers a null list too, which converts to an empty sequence, and guards the access to
    // element 0 below.
    if (references.empty()) return;
    if (!appfw::Corvelle::rootManager_) return;
    ZEL::ZELSmartPointer<appfw::IEntityInterface> entity;
    // Resolved anew on each call. If the first reference no longer gives an entity, nothing is
    // set; the second is not tried instead.
    appfw::Corvelle::rootManager_->getEntity(entity, references[0]);
    if (!entity) return;
    ZEL::ZELResult_24_8 result;                             // dropped unread
    ZEL::ZELSmartPointer<appfw::IURCommandInterface> undo;  // released unread
    entity->setAttribute(result, std::move(name), value, undo);
}

void EditEntityHelper::setProperties(const DataBunch& values) {
    modifyObjects(CmdInvoker(kModifyObjects, kCorePlugin), m_targets, values);
}

void EditEntityHelper::setProperties(const DataBunch& values, bool first, bool second) {
    modifyObjects(CmdInvoker(kModifyObjects, first, second, kCorePlugin), m_targets, values);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
