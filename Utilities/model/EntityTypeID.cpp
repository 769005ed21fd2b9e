/*
 * Pairs a type's number with its name: a constructor is given one half and finds the other in a
 * process-wide map, or asks the registry and remembers the answer. Each direction fills only its
 * own map, and afterwards the object works from its own copies.
 */
#include "Utilities/model/EntityTypeID.h"

#include <utility>

#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

std::map<std::uint32_t, icu::UnicodeString> EntityTypeID::m_id2name;
std::map<icu::UnicodeString, std::uint32_t> EntityTypeID::m_name2id;

EntityTypeID::EntityTypeID(std::uint32_t typeId) : m_id(typeId) {
    auto cached = m_id2name.find(typeId);
    if (cached != m_id2name.end()) {
        m_name = cached->second;
        return;
    }
    ZEL::Services::TypeRegistry::ITypeRegistryInterface* registry =
        appfw::Corvelle::typeRegistry_.ptr;
    // Leaving before the `emplace` keeps a missing answer out of the cache, so a later
    // construction can still ask.
    if (registry == nullptr) return;
    registry->getTypeName(m_name, typeId);
    m_id2name.emplace(typeId, m_name);
}

EntityTypeID::EntityTypeID(icu::UnicodeString typeName) : m_id(0), m_name(std::move(typeName)) {
    // `typeName` has been moved from, so the lookup, the query and the cache key must use
    // `m_name`.
    auto cached = m_name2id.find(m_name);
    if (cached != m_name2id.end()) {
        m_id = cached->second;
        return;
    }
    ZEL::Services::TypeRegistry::ITypeRegistryInterface* registry =
        appfw::Corvelle::typeRegistry_.ptr;
    if (registry == nullptr) return;
    m_id = registry->getTypeId(m_name);
    m_name2id.emplace(m_name, m_id);
}

EntityTypeID::EntityTypeID(const EntityTypeID& other) = default;

EntityTypeID::EntityTypeID(EntityTypeID&& other) noexcept = default;

EntityTypeID& EntityTypeID::operator=(const EntityTypeID& other) = default;

EntityTypeID& EntityTypeID::operator=(EntityTypeID&& other) noexcept = default;

EntityTypeID::~EntityTypeID() = default;

std::uint32_t EntityTypeID::typeID() const noexcept { return m_id; }

icu::UnicodeString EntityTypeID::typeName() const { return m_name; }

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
