/*
 * Marks engineering objects for regeneration and passes them to the host by one of two routes. The
 * direct route gives the caller's sequence to the command processor as it stands; the bulk route
 * first reduces it to a filtered, ordered list for the dependency manager. On both, marking comes
 * before the host call.
 */
#include "Utilities/model/GenerativeHelper.h"

#include <set>

#include "Utilities/model/EOMCompare.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMDependencyManagerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

GenerativeHelper& GenerativeHelper::operator=(const GenerativeHelper&) noexcept { return *this; }

GenerativeHelper& GenerativeHelper::operator=(GenerativeHelper&&) noexcept { return *this; }

void GenerativeHelper::addToGenerateList(const ZEL::EOM::IEOMObjectSequence& objects) {
    ZEL::ZELSmartPointer<appfw::ICmdProcessorInterface> processor =
        appfw::Corvelle::commandProcessor_;
    // Tested before the loop, so that without a processor no object is left marked but unqueued.
    if (!processor || objects.empty()) return;
    for (const auto& object : objects)
        if (object) object->markForRegeneration();
    ZEL::ZELResult_24_8 unread;
    processor->addToGenerateList(unread, objects);
}

void GenerativeHelper::bulkGenerateObjects(const ZEL::EOM::IEOMObjectSequence& objects) {
    if (objects.empty()) return;
    // One element per id: insertion keeps the first handle of each.
    std::set<ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>, EOMCompare> distinct;
    for (const auto& object : objects) distinct.insert(object);

    ZEL::EOM::IEOMObjectSequence toGenerate;
    // Walking the set backwards gives descending ids: for ids 3, 7, 7, 5 the set holds 3, 5, 7 and
    // the list becomes 7, 5, 3.
    for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
        const auto& object = *it;
        if (!object || object->isRegenerationSuppressed()) continue;
        object->markForRegeneration();
        toGenerate.push_back(object);
    }

    ZEL::ZELSmartPointer<ZEL::EOM::IEOMDependencyManagerInterface> manager;
    manager = ServiceHelper::getEOMDependencyMgr();
    if (!toGenerate.empty() && manager) manager->bulkGenerate(toGenerate);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
