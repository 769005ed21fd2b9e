/*
 * Keeps two independent lists, the registered objects and the links between ids, and answers each
 * query by scanning one of them from the front. Objects are held as plain addresses, so one must
 * be removed before it dies, or a later find would call through a dangling pointer. Links hold ids
 * only, so removing an object leaves its links in place.
 */
#include "fakehost/FakeDependencyStore.h"

#include <algorithm>

namespace dromla {
namespace testing {

using ZEL::PersistenceFW::CAEData::GUIDDATA;

void FakeDependencyStore::add(FakeEOMNode& node) { m_nodes.push_back(&node); }

void FakeDependencyStore::remove(FakeEOMNode& node) {
    // The other objects keep their order, on which find relies when several share an id.
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), &node), m_nodes.end());
}

FakeEOMNode* FakeDependencyStore::find(const GUIDDATA& id) const {
    // Each node is asked for its id anew, so an id changed after registration is found at once.
    for (FakeEOMNode* node : m_nodes)
        if (node->nodeId() == id) return node;
    return nullptr;
}

FakeEOMNode* FakeDependencyStore::findObject(const ZEL::ZELIServiceInterface* object) const {
    if (object == nullptr) return nullptr;
    for (FakeEOMNode* node : m_nodes)
        if (static_cast<ZEL::ZELIServiceInterface*>(node->nodeObject()) == object) return node;
    return nullptr;
}

FakeEOMNode* FakeDependencyStore::findByPersistentObject(const void* persistentObject) const {
    // Without this check null would match the first object that has no persistent object or no
    // dpo.
    if (persistentObject == nullptr) return nullptr;
    for (FakeEOMNode* node : m_nodes)
        if (node->standsFor(persistentObject)) return node;
    return nullptr;
}

void FakeDependencyStore::link(const GUIDDATA& upstream, const GUIDDATA& downstream) {
    m_links.push_back({upstream, downstream});
}

bool FakeDependencyStore::unlink(const GUIDDATA& upstream, const GUIDDATA& downstream) {
    // The size tells whether anything went: with links A-B, A-B and A-C, unlinking A-B shrinks 3
    // to 1 and answers true; a second try answers false.
    const auto before = m_links.size();
    m_links.erase(std::remove_if(m_links.begin(), m_links.end(),
                                 [&](const Link& link) {
                                     return link.upstream == upstream &&
                                            link.downstream == downstream;
                                 }),
                  m_links.end());
    return m_links.size() != before;
}

std::vector<GUIDDATA> FakeDependencyStore::upstreamOf(const GUIDDATA& id) const {
    std::vector<GUIDDATA> ids;
    for (const Link& link : m_links)
        if (link.downstream == id) ids.push_back(link.upstream);
    return ids;
}

std::vector<GUIDDATA> FakeDependencyStore::downstreamOf(const GUIDDATA& id) const {
    std::vector<GUIDDATA> ids;
    for (const Link& link : m_links)
        if (link.upstream == id) ids.push_back(link.downstream);
    return ids;
}

std::size_t FakeDependencyStore::linkCount(const GUIDDATA& upstream,
                                           const GUIDDATA& downstream) const {
    return static_cast<std::size_t>(
        std::count_if(m_links.begin(), m_links.end(), [&](const Link& link) {
            return link.upstream == upstream && link.downstream == downstream;
        }));
}

}  // namespace testing
}  // namespace dromla
