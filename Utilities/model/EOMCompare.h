// Order, identity and a one-object match for the host's engineering objects.
#pragma once

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Objects are ordered by their 128-bit ids (`IEOMObjectInterface::getGUID`, unsigned words,
// first word first), a null handle counting as the zero id; identity is the host's
// `IEOMObjectInterface::equals`. Comparisons take no reference of their own; whatever the host
// raises passes to the caller. The comparator may hold one object to match against.
class DROMLA_API EOMCompare {
public:
    // Holds no object (one-argument matches answer false).
    EOMCompare() noexcept;
    // Holds `object` (one more reference; a null handle holds nothing).
    explicit EOMCompare(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object) noexcept;
    // Holds the other's object too (one more reference).
    EOMCompare(const EOMCompare& other) noexcept;
    // Takes the other's object; the other is left holding none.
    EOMCompare(EOMCompare&& other) noexcept;
    // Releases the held object and holds the other's (one more reference); same object: no change.
    EOMCompare& operator=(const EOMCompare& other) noexcept;
    // Exchanges the held objects with the other's; no reference changes.
    EOMCompare& operator=(EOMCompare&& other) noexcept;
    // Releases the held object.
    ~EOMCompare();

    // Whether a's id is before b's id (one id query per non-null operand).
    bool lessThan(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& a,
                  const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& b) const;
    // The same as `lessThan`, as the ordering argument of standard containers.
    bool operator()(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& a,
                    const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& b) const;
    // The host's identity test of a with b; false for a null a (b may be null: the host decides).
    bool equals(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& a,
                const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& b) const;
    // The host's identity test of the held object with x; false when none is held.
    bool operator()(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& x) const;

private:
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> m_spEomObject;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
