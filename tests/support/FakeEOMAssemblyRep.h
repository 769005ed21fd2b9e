// A fake assembly representation of the engineering-object model: an engineering object that
// lists its children.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZEL/EOM/IEOMAssemblyRepInterface.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "tests/support/FakeEOMObject.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

// The assembly behaviour on top of FakeEOMObjectBase; `Host` must also implement
// IEOMAssemblyRepInterface. Children are borrowed pointers, handed out in the order they were
// added (repeats and nulls included), each entry with new references; the entry's link object is
// the child's owner link as the host keeps it, left null here.
template <class Host>
class FakeEOMAssemblyRepBase : public FakeEOMObjectBase<Host> {
public:
    using FakeEOMObjectBase<Host>::FakeEOMObjectBase;

    void addChild(ZEL::EOM::IEOMObjectInterface* child) { m_children.push_back(child); }
    void clearChildren() { m_children.clear(); }

    void getChildren(ZEL::EOM::EOMAssemblyChildSequence& children) override {
        this->enter("getChildren");
        ZEL::EOM::EOMAssemblyChildSequence fresh;
        for (ZEL::EOM::IEOMObjectInterface* child : m_children) {
            ZEL::EOM::EOMAssemblyChild entry;
            handOut(entry.second, child);
            fresh.push_back(std::move(entry));
        }
        children = std::move(fresh);
    }

private:
    std::vector<ZEL::EOM::IEOMObjectInterface*> m_children;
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
