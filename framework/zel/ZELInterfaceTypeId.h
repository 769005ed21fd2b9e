// Type records of host interfaces: the dotted key and 128-bit identifier a handle carries.
#pragma once

#include <cstdint>
#include <string>

// The type record of one host interface. Records handed out by an interface's getter are made
// on first use and never freed; `owned` marks a record that a host put into a handle and that the
// handle frees when it is destroyed.
struct ZELInterfaceTypeId {
    std::string key;
    std::uint64_t idFirst;
    std::uint64_t idSecond;
    bool owned;
};

namespace ZEL {

// A 128-bit interface identifier, as `castTo` receives it: first eight bytes first.
struct ZELUuid128 {
    std::uint64_t first;
    std::uint64_t second;
};

// A compile-time table row: key and identifier of one interface.
struct ZELInterfaceIdEntry {
    const char* key;
    std::uint64_t idFirst;
    std::uint64_t idSecond;
};

// Makes a new, unowned record for a table row; the caller keeps it for the life of the process.
inline const ZELInterfaceTypeId* makeInterfaceTypeId(const ZELInterfaceIdEntry& entry) {
    return new ZELInterfaceTypeId{entry.key, entry.idFirst, entry.idSecond, false};
}

}  // namespace ZEL

// Declares the record getter of a host interface class. The record is made on the first call
// (thread-safe static initialisation) and every later call returns the same one.
#define ZEL_INTERFACE_TYPE(entry)                                                            \
    static const ::ZELInterfaceTypeId* interfaceTypeId() {                                   \
        static const ::ZELInterfaceTypeId* const record = ::ZEL::makeInterfaceTypeId(entry); \
        return record;                                                                       \
    }
