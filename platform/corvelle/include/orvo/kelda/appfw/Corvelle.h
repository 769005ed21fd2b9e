// The host's service cache: process-wide handles that the host fills and modules read.
#pragma once

#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListFactoryInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPFWInterface.h"
#include "ZEL/Services/TypeRegistry/ITypeRegistryInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/CorvelleExport.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"
#include "orvo/kelda/appfw/IEntRefContainerFactoryInterface.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerFactoryInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Every handle may be null. Readers copy a handle (adding a reference) or call through it; the
// host, not its readers, assigns them. `zelServiceAccess_` is a plain pointer, never released.
class CORVELLE_API Corvelle {
public:
    static ZEL::ZELSmartPointer<IFrameworkAccessInterface> frameworkAccess_;
    static ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> eventManager_;
    static ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface>
        entRefListFactory_;
    static ZEL::ZELSmartPointer<IRootManagerInterface> rootManager_;
    static ZEL::ZELSmartPointer<IEntRefContainerFactoryInterface> entRefFactory_;
    static ZEL::ZELSmartPointer<IEntRefContainerFactoryInterface> entRefContainerFactory_;
    static ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPFWInterface> PFW_;
    static ZEL::ZELSmartPointer<ZEL::Services::TypeRegistry::ITypeRegistryInterface> typeRegistry_;
    static ZEL::ZELSmartPointer<ZELITransactionBrokerFactoryInterface> transactionBrokerFactory_;
    static ZEL::Framework::ZELIServiceAccess* zelServiceAccess_;
    static ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface> eomObjectFactory_;
    static ZEL::ZELSmartPointer<ICmdProcessorInterface> commandProcessor_;

    // Stand-in only: empties every handle (releasing what they held) and forgets the service
    // access, as a host does when it shuts down.
    static void clear();
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
