// Fake engineering objects of the stand-in host: id, names, detached state, persistent object
// and dpo, regeneration mark and suppression, owner, identity, and the dependency interface,
// whose links live in a shared FakeDependencyStore.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"
#include "fakehost/HostFailure.h"
#include "framework/zel/GUIDDATA.h"

namespace dromla {
namespace testing {

// The engineering-object behaviour on top of a fake host object `Host`, which must implement
// IEOMObjectInterface and IEOMDependenciesInterface (and may implement more, such as an entity
// or a part interface). The object registers with its store while it lives.
//
// Every host call is counted (`calls`) and noted in the store's log as "<name>.<operation>",
// where <name> is the fake's service name. `throwOn(operation, failure)` makes that operation
// raise that kind of HostFailure after it was counted and noted, as a failing host does.
// `equals` is the host's identity test: it compares identities, which are the ids unless a test
// gives an object another one with `setIdentity`. Persistent object, dpo and owner are borrowed
// pointers: the fake takes no references of its own, so the test keeps them alive.
template <class Host>
class FakeEOMObjectBase : public Host, public FakeEOMNode {
public:
    template <class... HostArgs>
    FakeEOMObjectBase(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                      HostArgs&&... hostArgs)
        : Host(std::forward<HostArgs>(hostArgs)...),
          m_store(store),
          m_id(id),
          m_displayName(icu::UnicodeString::fromUTF8(Host::getName())) {
        m_store.add(*this);
    }
    ~FakeEOMObjectBase() override { m_store.remove(*this); }

    using Host::getName;

    // --- set-up -------------------------------------------------------------------------
    void setId(const ZEL::PersistenceFW::CAEData::GUIDDATA& id) { m_id = id; }
    // What `equals` compares from now on, in place of the id: objects of one id may then be
    // different host objects, and objects of different ids the same one.
    void setIdentity(const ZEL::PersistenceFW::CAEData::GUIDDATA& identity) {
        m_identity = identity;
        m_ownIdentity = true;
    }
    void setDisplayName(const icu::UnicodeString& name) { m_displayName = name; }
    void setTypeName(const icu::UnicodeString& typeName) { m_typeName = typeName; }
    void setDetached(bool detached) { m_detached = detached; }
    // What setName answers (true at first); a refused name is not taken.
    void setNameAccepted(bool accepted) { m_nameAccepted = accepted; }
    // The persistent object handed out from now on; hasPersistentObject answers whether there
    // is one, unless `setHasPersistentObject` says otherwise.
    void setPersistentObject(ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* object) {
        m_persistentObject = object;
        m_hasPersistentObject = object != nullptr;
    }
    void setHasPersistentObject(bool has) { m_hasPersistentObject = has; }
    // The dpo, in the same way.
    void setDpo(ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* dpo) {
        m_dpo = dpo;
        m_hasDpo = dpo != nullptr;
    }
    void setHasDpo(bool has) { m_hasDpo = has; }
    void setRegenerationSuppressed(bool suppressed) { m_suppressed = suppressed; }
    // The owner handed out by getOwner (null: none).
    void setOwner(ZEL::ZELIServiceInterface* owner) { m_owner = owner; }
    // That operation raises `failure` from now on (None: it runs again).
    void throwOn(const std::string& operation, HostFailure failure = HostFailure::Framework) {
        if (failure == HostFailure::None)
            m_throwOn.erase(operation);
        else
            m_throwOn[operation] = failure;
    }
    void stopThrowing() { m_throwOn.clear(); }

    // --- observations -------------------------------------------------------------------
    ZEL::PersistenceFW::CAEData::GUIDDATA id() const noexcept { return m_id; }
    const icu::UnicodeString& displayName() const noexcept { return m_displayName; }
    int calls(const std::string& operation) const {
        auto found = m_calls.find(operation);
        return found == m_calls.end() ? 0 : found->second;
    }
    // The objects `equals` was asked about, in order (null included), as the interface pointer.
    const std::vector<const void*>& equalsArguments() const noexcept { return m_equalsArguments; }
    int totalCalls() const {
        int total = 0;
        for (const auto& entry : m_calls) total += entry.second;
        return total;
    }
    // Whether the object is marked for regeneration now (the host's generation clears it).
    bool isMarked() const noexcept { return m_marked; }
    int generations() const noexcept { return m_generations; }

    // --- IEOMObjectInterface ------------------------------------------------------------
    bool isDetached() override {
        enter("isDetached");
        return m_detached;
    }
    void getName(icu::UnicodeString& name) override {
        enter("getName");
        name = m_displayName;
    }
    bool setName(const icu::UnicodeString& name) override {
        enter("setName");
        if (m_nameAccepted) m_displayName = name;
        return m_nameAccepted;
    }
    icu::UnicodeString getTypeName() override {
        enter("getTypeName");
        return m_typeName;
    }
    bool hasPersistentObject() override {
        enter("hasPersistentObject");
        return m_hasPersistentObject;
    }
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    getPersistentObject() override {
        enter("getPersistentObject");
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> object;
        handOut(object, m_persistentObject);
        return object;
    }
    bool hasDpo() override {
        enter("hasDpo");
        return m_hasDpo;
    }
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> getDpo()
        override {
        enter("getDpo");
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> dpo;
        handOut(dpo, m_dpo);
        return dpo;
    }
    ZEL::PersistenceFW::CAEData::GUIDDATA getGUID() override {
        enter("getGUID");
        return m_id;
    }
    // Two handles on objects of one identity are the same host object.
    bool equals(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& other) override {
        m_equalsArguments.push_back(other.ptr);
        enter("equals");
        if (!other) return false;
        if (FakeEOMNode* node = m_store.findObject(other.ptr))
            return node->nodeIdentity() == nodeIdentity();
        return other.ptr == static_cast<ZEL::EOM::IEOMObjectInterface*>(this);
    }
    void markForRegeneration() override {
        enter("markForRegeneration");
        m_marked = true;
    }
    bool isRegenerationSuppressed() override {
        enter("isRegenerationSuppressed");
        return m_suppressed;
    }
    void getOwner(ZEL::ZELIService& owner) override {
        enter("getOwner");
        handOut(owner, m_owner);
    }

    // --- IEOMDependenciesInterface: this object is the upstream side ---------------------
    bool addDownstream(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object) override {
        enter("addDownstream");
        FakeEOMNode* node = m_store.findObject(object.ptr);
        if (node == nullptr) return false;
        m_store.link(m_id, node->nodeId());
        return true;
    }
    bool addDownstreamByGUID(const ZEL::EOM::GUIDSequence& ids) override {
        enter("addDownstreamByGUID");
        for (const auto& id : ids) m_store.link(m_id, id);
        return !ids.empty();
    }
    bool removeDownstream(
        const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object) override {
        enter("removeDownstream");
        return unlinkObject(object);
    }
    bool removeDownstreamObjects(const ZEL::EOM::IEOMObjectSequence& objects) override {
        enter("removeDownstreamObjects");
        bool changed = false;
        for (const auto& object : objects) changed = unlinkObject(object) || changed;
        return changed;
    }
    bool removeDownstreamByGUID(const ZEL::EOM::GUIDSequence& ids) override {
        enter("removeDownstreamByGUID");
        bool changed = false;
        for (const auto& id : ids) changed = m_store.unlink(m_id, id) || changed;
        return changed;
    }
    ZEL::EOM::GUIDSequence getUpstreamGUIDs() override {
        enter("getUpstreamGUIDs");
        return toSequence(m_store.upstreamOf(m_id));
    }
    ZEL::EOM::GUIDSequence getDownstreamGUIDs() override {
        enter("getDownstreamGUIDs");
        return toSequence(m_store.downstreamOf(m_id));
    }

    // --- FakeEOMNode --------------------------------------------------------------------
    ZEL::PersistenceFW::CAEData::GUIDDATA nodeId() const override { return m_id; }
    ZEL::PersistenceFW::CAEData::GUIDDATA nodeIdentity() const override {
        return m_ownIdentity ? m_identity : m_id;
    }
    ZEL::EOM::IEOMObjectInterface* nodeObject() override {
        return static_cast<ZEL::EOM::IEOMObjectInterface*>(this);
    }
    bool standsFor(const void* persistentObject) const override {
        return persistentObject == static_cast<const void*>(m_persistentObject) ||
               persistentObject == static_cast<const void*>(m_dpo);
    }
    void generated() override {
        m_marked = false;
        ++m_generations;
    }

protected:
    // Counts and notes a host call, then raises when told to.
    void enter(const char* operation) {
        ++m_calls[operation];
        m_store.note(Host::getName(), operation);
        auto failing = m_throwOn.find(operation);
        if (failing != m_throwOn.end()) raise(failing->second, operation);
    }
    FakeDependencyStore& store() noexcept { return m_store; }

private:
    bool unlinkObject(const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object) {
        FakeEOMNode* node = m_store.findObject(object.ptr);
        return node != nullptr && m_store.unlink(m_id, node->nodeId());
    }
    static ZEL::EOM::GUIDSequence toSequence(
        const std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA>& ids) {
        ZEL::EOM::GUIDSequence sequence;
        for (const auto& id : ids) sequence.push_back(id);
        return sequence;
    }

    FakeDependencyStore& m_store;
    ZEL::PersistenceFW::CAEData::GUIDDATA m_id;
    ZEL::PersistenceFW::CAEData::GUIDDATA m_identity{};
    bool m_ownIdentity = false;
    icu::UnicodeString m_displayName;
    icu::UnicodeString m_typeName;
    bool m_detached = false;
    bool m_nameAccepted = true;
    ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* m_persistentObject = nullptr;
    bool m_hasPersistentObject = false;
    ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* m_dpo = nullptr;
    bool m_hasDpo = false;
    bool m_suppressed = false;
    bool m_marked = false;
    int m_generations = 0;
    ZEL::ZELIServiceInterface* m_owner = nullptr;
    std::map<std::string, HostFailure> m_throwOn;
    std::map<std::string, int> m_calls;
    std::vector<const void*> m_equalsArguments;
};

// A plain engineering object with dependency lists. A test that wants one without the
// dependency interface refuses that cast:
// `refuseInterface<ZEL::EOM::IEOMDependenciesInterface>(1)`.
class FakeEOMObject
    : public FakeEOMObjectBase<
          FakeHostObject<ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface>> {
public:
    FakeEOMObject(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                  std::string name = "FakeEOMObject")
        : FakeEOMObjectBase(store, id, std::move(name)) {}
};

}  // namespace testing
}  // namespace dromla
