// Edits a set of host entities: one attribute of the first, or property values of all of them.
#pragma once

#include <string>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds the targets as the host's read-only reference list, fixed at construction (null when no
// entity list could be made). Copies share the list.
//
// Failure policy: nothing is reported; targets that resolve to no entity are left out, host
// results are dropped. Host exceptions reach the caller, except framework user exceptions while
// the two-flag form makes its command. The destructor never throws.
class DROMLA_API EditEntityHelper {
public:
    // Each of these holds one reference on the host's list of the targets that resolve to an
    // entity (an empty list when none does, no list without a root manager).
    // The entity behind the reference.
    explicit EditEntityHelper(const ZEL::PersistenceFW::CAEData::EntityReference& reference);
    // That entity (a null handle gives no target).
    explicit EditEntityHelper(
        const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& entity);
    // The entities behind the references, in order.
    explicit EditEntityHelper(
        const ZEL::PersistenceFW::CAEData::EntityReferenceSequence& references);
    // The entities, in order.
    explicit EditEntityHelper(const orvo::kelda::appfw::IEntities& entities);
    // Shares the other's list (one more reference).
    EditEntityHelper(const EditEntityHelper& other);
    // Takes the other's list; the source is left without one.
    EditEntityHelper(EditEntityHelper&& other) noexcept;
    // Shares the other's list: the old one is released, the same one is left alone.
    EditEntityHelper& operator=(const EditEntityHelper& other);
    // Swaps the two lists: the source ends up with this one's former list.
    EditEntityHelper& operator=(EditEntityHelper&& other) noexcept;
    // Releases the list.
    ~EditEntityHelper();

    // Sets the attribute on the first target only, directly on the entity; nothing happens
    // without targets or a root manager.
    void setAttribute(std::string name, const ZEL::ZELAny_24_8& value);
    // Runs the host command "ModifyObjects" of "ORVO.CorePlugin" with "objects" (the targets)
    // and "values" (the bunch), also for an empty bunch or no targets.
    void setProperties(const DataBunch& values);
    // As above, with the command made by the invoker's constructor with two option flags.
    void setProperties(const DataBunch& values, bool first, bool second);

private:
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface> m_targets;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
