// The plug-in's handle on the host event manager for its own event domain.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/Framework/EventFilter.h"
#include "ZEL/Framework/ZELIEventListenerInterface.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Passes listener and channel registrations, fired and published events straight to the host
// event manager it took at construction, in the plug-in's domain (Domain_Id) unless the caller
// names another, and returns the host's result unchanged. Modes: publish 0, fire 1, listeners 2.
//
// Failure policy: without an event manager every operation calls nothing and answers the
// generic failure code 2147483647; the class throws nothing of its own. Listener handles are
// taken by value: the call holds its own reference and releases it on return. The static ids
// are not guarded: one thread at a time.
class DROMLA_API PluginEventManager {
public:
    using ListenerHandle = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventListenerInterface>;

    // "ORVO.Tarvex.Plugins.DromlaPlugin".
    static const std::string Domain_Name;
    // The plug-in domain's id, refreshed by every default construction with an event manager.
    static std::int64_t Domain_Id;
    // The channel made by the last addChannelListener(listener).
    static std::int64_t Channel_Id;

    // Takes a counted copy of the service cache's event manager (none: nothing else happens),
    // looks the plug-in domain up into Domain_Id and creates it when the host does not know it.
    PluginEventManager();
    // Shares the other's event manager (one more reference).
    PluginEventManager(const PluginEventManager& other);
    // Takes the other's reference, leaving the other without event manager.
    PluginEventManager(PluginEventManager&& other) noexcept;
    // Re-points the handle (the old reference released, the new one counted).
    PluginEventManager& operator=(const PluginEventManager& other);
    // Swaps the two objects' event managers; no reference changes.
    PluginEventManager& operator=(PluginEventManager&& other) noexcept;
    // Releases the event manager reference.
    ~PluginEventManager();

    // The host writes the named domain's id to `id`.
    ZEL::ZELResult_24_8 getDomainID(std::string name, std::int64_t& id);
    // The host creates the named domain and writes its id to `id`.
    ZEL::ZELResult_24_8 createDomainID(std::string name, std::int64_t& id);
    // Subscribes the listener to one event type of `domain` (mode 2).
    ZEL::ZELResult_24_8 addListener(std::int64_t& domain, const int& eventId,
                                    ListenerHandle listener);
    // Subscribes the listener to one event type of the plug-in domain (mode 2).
    ZEL::ZELResult_24_8 addListener(const int& eventId, ListenerHandle listener);
    // Subscribes the listener to the filter's event types of the plug-in domain (mode 2).
    ZEL::ZELResult_24_8 addListener(const ZEL::Framework::EventFilter& filter,
                                    ListenerHandle listener);
    // Ends the listener's subscription to `domain`.
    ZEL::ZELResult_24_8 removeListener(std::int64_t& domain, ListenerHandle listener);
    // Ends the listener's subscription to the plug-in domain.
    ZEL::ZELResult_24_8 removeListener(ListenerHandle listener);
    // Subscribes the listener to every event of `channel` (mode 2).
    ZEL::ZELResult_24_8 addChannelListener(const std::int64_t& channel, ListenerHandle listener);
    // Has the host make a new channel into Channel_Id, then subscribes the listener to it.
    ZEL::ZELResult_24_8 addChannelListener(ListenerHandle listener);
    // Fires {domain, eventId, a copy of data} with mode 1 and the listener.
    ZEL::ZELResult_24_8 fireEvent(std::int64_t& domain, const int& eventId,
                                  const ZEL::ZELAny_24_8& data, ListenerHandle listener);
    // Fires {Domain_Id, eventId, a copy of data} with mode 1 and the listener.
    ZEL::ZELResult_24_8 fireEvent(const int& eventId, const ZEL::ZELAny_24_8& data,
                                  ListenerHandle listener);
    // Publishes {Domain_Id, eventId, a copy of data} with mode 0.
    ZEL::ZELResult_24_8 publishEvent(const int& eventId, const ZEL::ZELAny_24_8& data);
    // Publishes {domain, eventId, a copy of data} with mode 0.
    ZEL::ZELResult_24_8 publishEvent(const std::int64_t& domain, const int& eventId,
                                     const ZEL::ZELAny_24_8& data);

private:
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> eventManager;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
