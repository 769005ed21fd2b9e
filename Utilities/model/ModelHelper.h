// Brings the host model up to date and saves it, telling the host's modeling part around the
// save.
#pragma once

#include <cstdint>

#include <unicode/unistr.h>

#include "ZEL/ZELResult_24_8.h"
#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations on the caller's thread. The model management service and the event manager
// are each looked up once per process and kept until unload: a service missing at that moment
// stays missing. A framework access, model management or trash bin service that does not
// implement its interface throws `ZEL::ZELSystemException_24` to the caller.
class DROMLA_API ModelHelper {
public:
    // No state: making or copying one touches nothing.
    ModelHelper() = default;
    ModelHelper(const ModelHelper&) = default;
    // Nothing to assign: the object is returned unchanged.
    ModelHelper& operator=(const ModelHelper& other);
    ModelHelper& operator=(ModelHelper&& other) noexcept;

    // Completes pending model work (flush target, trash bin) and, with `save`, saves the model.
    // With `notify`, first needs the model's file path (no file: nothing happens) and, when
    // saving too, sends event 21 before the save and event 3 after a successful one. Reports
    // nothing; every handle it takes is released before it returns, except the model management
    // service and the event manager, which are kept for the process.
    static void flush(bool save, bool notify);
    // Sends one model persistence event {path, flag} with `eventId` to the modeling part and
    // answers the host's result; the generic failure without framework access or event manager.
    // The event's handles are released when it returns.
    static ZEL::ZELResult_24_8 publishPersistenceEvent(std::int32_t eventId,
                                                       icu::UnicodeString path, bool flag);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
