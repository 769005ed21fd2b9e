// Brackets a stretch of the plug-in's work with a host wait indication and a host transaction.
#pragma once

#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The constructor starts what was asked for, the destructor ends it: the transaction first,
// then the wait. Missing host services skip their effect silently. A framework access or
// transaction factory service that does not implement its interface makes the constructor
// throw `ZEL::ZELSystemException_24`; the destructor never throws and then skips the end event.
// A constructor that fails after the wait start ends the broker it began (and only releases one
// it never began) and announces the wait end before the exception leaves it. Used on the thread
// that made it.
class DROMLA_API ScopeWait {
public:
    // With `showWait`, announces the wait start (event 20); with `transaction`, creates a host
    // transaction broker (one reference, kept) and begins it. When the transaction part throws,
    // a broker whose begin was called is ended, any broker is released, and event 21 is sent
    // before the exception passes.
    ScopeWait(bool showWait, bool transaction);
    // Shares the broker (one more reference); sends and begins nothing. The copy ends the
    // shared broker and announces the wait end once more when it is destroyed.
    ScopeWait(const ScopeWait& other);
    // Takes the other's wait flag and broker (the old broker released, unless it is the same).
    ScopeWait& operator=(const ScopeWait& other);
    // Ends the broker, then announces the wait end (event 21), then releases the broker.
    ~ScopeWait();

private:
    // Ends the broker, then announces the wait end; swallows host exceptions.
    void finish() noexcept;

    bool m_showWait;
    ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITransactionBrokerInterface> m_broker;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
