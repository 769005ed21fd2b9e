// The stand-in host's engineering-object model: the objects by id, the dependency links between
// them, and one log of the host calls the fakes of that model received, in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "fakehost/HostOperationLog.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace dromla {
namespace testing {

// What the store knows of one fake engineering object: its id and identity, the interface it is
// handed out as, and the persistent objects it stands for (so the factory can wrap them).
class FakeEOMNode {
public:
    virtual ZEL::PersistenceFW::CAEData::GUIDDATA nodeId() const = 0;
    // What the host's identity test of two objects compares (the id, unless a test says else).
    virtual ZEL::PersistenceFW::CAEData::GUIDDATA nodeIdentity() const = 0;
    virtual ZEL::EOM::IEOMObjectInterface* nodeObject() = 0;
    // Whether `persistentObject` is this object's persistent object or its dpo.
    virtual bool standsFor(const void* persistentObject) const = 0;
    // The host regenerated the object.
    virtual void generated() = 0;

protected:
    ~FakeEOMNode() = default;
};

// A link says: `downstream` depends on `upstream`. Links are kept by id, in the order they were
// made, and a link made twice is kept twice; removing a link removes every copy of it. Links to
// ids that name no object are kept like any other. The store takes no references.
class FakeDependencyStore {
public:
    struct Link {
        ZEL::PersistenceFW::CAEData::GUIDDATA upstream;
        ZEL::PersistenceFW::CAEData::GUIDDATA downstream;
    };

    FakeDependencyStore() = default;
    FakeDependencyStore(const FakeDependencyStore&) = delete;
    FakeDependencyStore& operator=(const FakeDependencyStore&) = delete;

    // Objects register themselves while they live.
    void add(FakeEOMNode& node);
    void remove(FakeEOMNode& node);
    // The object with that id (the first registered one), or null.
    FakeEOMNode* find(const ZEL::PersistenceFW::CAEData::GUIDDATA& id) const;
    // The registered object handed out as `object` (null: none).
    FakeEOMNode* findObject(const ZEL::ZELIServiceInterface* object) const;
    // The object that stands for that persistent object, or null.
    FakeEOMNode* findByPersistentObject(const void* persistentObject) const;

    void link(const ZEL::PersistenceFW::CAEData::GUIDDATA& upstream,
              const ZEL::PersistenceFW::CAEData::GUIDDATA& downstream);
    // Removes every copy of that link; false when there was none.
    bool unlink(const ZEL::PersistenceFW::CAEData::GUIDDATA& upstream,
                const ZEL::PersistenceFW::CAEData::GUIDDATA& downstream);
    // Links are made by the fakes' dependency operations; tests may also set up a graph directly.
    const std::vector<Link>& links() const noexcept { return m_links; }
    // The ids `id` depends on, and those that depend on it, one entry per link, in link order.
    std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA> upstreamOf(
        const ZEL::PersistenceFW::CAEData::GUIDDATA& id) const;
    std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA> downstreamOf(
        const ZEL::PersistenceFW::CAEData::GUIDDATA& id) const;
    // How often that link is kept.
    std::size_t linkCount(const ZEL::PersistenceFW::CAEData::GUIDDATA& upstream,
                          const ZEL::PersistenceFW::CAEData::GUIDDATA& downstream) const;

    // Call log: one entry "who.operation" per host call on a fake that logs here.
    void note(const std::string& who, const std::string& operation) { m_log.add(who, operation); }
    std::vector<std::string> log() const { return m_log.entries(); }
    void clearLog() { m_log.clear(); }
    // The entries of the log that name this operation (any object), in order.
    std::vector<std::string> logOf(const std::string& operation) const {
        return m_log.entries({operation.c_str()});
    }

private:
    std::vector<FakeEOMNode*> m_nodes;
    std::vector<Link> m_links;
    HostOperationLog m_log;
};

}  // namespace testing
}  // namespace dromla
