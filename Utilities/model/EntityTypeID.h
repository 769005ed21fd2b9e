// An entity type by number and by name, with process-wide caches of the type registry's answers.
#pragma once

#include <cstdint>
#include <map>

#include <unicode/unistr.h>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Each distinct number and each distinct name is asked of `Corvelle::typeRegistry_` once per
// process; whatever it answers (an empty name, any number) is kept. Without a registry nothing
// is asked or kept. The caches are not locked: constructions that may miss run on one thread at
// a time. Nothing throws except memory allocation.
class DROMLA_API EntityTypeID {
public:
    // The type with that number; its name from the cache, else from the registry (then cached).
    // Without a registry the name is empty.
    explicit EntityTypeID(std::uint32_t typeId);
    // The type with that name; its number from the cache, else from the registry (then cached).
    // Without a registry the number is 0.
    explicit EntityTypeID(icu::UnicodeString typeName);
    // Copies the number and the name; the caches are not asked.
    EntityTypeID(const EntityTypeID& other);
    // Copies the number and takes the name; the source's name is left empty.
    EntityTypeID(EntityTypeID&& other) noexcept;
    // Copies the number and the name.
    EntityTypeID& operator=(const EntityTypeID& other);
    // Copies the number and takes the name.
    EntityTypeID& operator=(EntityTypeID&& other) noexcept;
    // Destroys the name.
    ~EntityTypeID();

    // The type number.
    std::uint32_t typeID() const noexcept;
    // A copy of the type name.
    icu::UnicodeString typeName() const;

private:
    std::uint32_t m_id;
    icu::UnicodeString m_name;

    // Numbers learnt from names and names learnt from numbers are kept apart.
    static std::map<std::uint32_t, icu::UnicodeString> m_id2name;
    static std::map<icu::UnicodeString, std::uint32_t> m_name2id;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
