// A fake assembly representation of the engineering-object model: an engineering object that
// lists its children.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZEL/EOM/IEOMAssemblyRepInterface.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// The children an assembly representation hands out: borrowed pointers, in the order they were
// added (repeats and nulls included). A base of its own, so that an entity interface's addChild
// (of a representation that is an entity too) is not hidden by the one here.
class FakeEOMChildren {
public:
    void addChild(ZEL::EOM::IEOMObjectInterface* child) { m_children.push_back(child); }
    void clearChildren() { m_children.clear(); }

protected:
    // A fresh sequence of entries with new references on the children; the entry's link object
    // (the host's owner link) is left null.
    ZEL::EOM::EOMAssemblyChildSequence childEntries() const {
        ZEL::EOM::EOMAssemblyChildSequence entries;
        for (ZEL::EOM::IEOMObjectInterface* child : m_children) {
            ZEL::EOM::EOMAssemblyChild entry;
            handOut(entry.second, child);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    std::vector<ZEL::EOM::IEOMObjectInterface*> m_children;
};

// The assembly behaviour on top of FakeEOMObjectBase; `Host` must also implement
// IEOMAssemblyRepInterface.
template <class Host>
class FakeEOMAssemblyRepBase : public FakeEOMObjectBase<Host>, public FakeEOMChildren {
public:
    using FakeEOMObjectBase<Host>::FakeEOMObjectBase;
    using FakeEOMChildren::addChild;

    void getChildren(ZEL::EOM::EOMAssemblyChildSequence& children) override {
        this->enter("getChildren");
        children = childEntries();
    }
};

class FakeEOMAssemblyRep
    : public FakeEOMAssemblyRepBase<
          FakeHostObject<ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
                         ZEL::EOM::IEOMAssemblyRepInterface>> {
public:
    FakeEOMAssemblyRep(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                       std::string name = "FakeEOMAssemblyRep")
        : FakeEOMAssemblyRepBase(store, id, std::move(name)) {}
};

}  // namespace testing
}  // namespace dromla
