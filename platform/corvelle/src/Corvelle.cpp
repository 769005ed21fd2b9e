/*
 * Gives the process-wide handles their storage: each starts null with its interface's type record
 * and owns a reference only once one is assigned. Objects still held at exit are released by the
 * handles' destructors, in reverse order of definition.
 */
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace appfw {

ZEL::ZELSmartPointer<IFrameworkAccessInterface> Corvelle::frameworkAccess_;
ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> Corvelle::eventManager_;
ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface>
    Corvelle::entRefListFactory_;
ZEL::ZELSmartPointer<IRootManagerInterface> Corvelle::rootManager_;
ZEL::ZELSmartPointer<IEntRefContainerFactoryInterface> Corvelle::entRefFactory_;
ZEL::ZELSmartPointer<IEntRefContainerFactoryInterface> Corvelle::entRefContainerFactory_;
ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPFWInterface> Corvelle::PFW_;
ZEL::ZELSmartPointer<ZEL::Services::TypeRegistry::ITypeRegistryInterface> Corvelle::typeRegistry_;
ZEL::ZELSmartPointer<ZELITransactionBrokerFactoryInterface> Corvelle::transactionBrokerFactory_;
ZEL::Framework::ZELIServiceAccess* Corvelle::zelServiceAccess_ = nullptr;
ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface> Corvelle::eomObjectFactory_;
ZEL::ZELSmartPointer<ICmdProcessorInterface> Corvelle::commandProcessor_;

// Each reset() nulls its handle before releasing the object, so code run by that release already
// sees null there, and a second clear() releases nothing. The type records stay, so the handles
// can be assigned again.
void Corvelle::clear() {
    frameworkAccess_.reset();
    eventManager_.reset();
    entRefListFactory_.reset();
    rootManager_.reset();
    entRefFactory_.reset();
    // Even if this handle and entRefFactory_ share one object, each gives back its own reference.
    entRefContainerFactory_.reset();
    PFW_.reset();
    typeRegistry_.reset();
    transactionBrokerFactory_.reset();
    zelServiceAccess_ = nullptr;
    eomObjectFactory_.reset();
    commandProcessor_.reset();
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
