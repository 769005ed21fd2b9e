// Fake host entities that are engineering objects too: an entity side (its own reference) on
// top of the fake engineering objects.
#pragma once

#include <string>
#include <utility>

#include "ZEL/EOM/IEOMAssemblyRepInterface.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/EOM/IEOMPartInterface.h"
#include "fakehost/FakeEOMAssemblyRep.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace dromla {
namespace testing {

// The entity operations on top of a fake engineering object `Base` whose host object also
// implements IEntityInterface. Name and type name are the engineering object's (one operation
// serves both interfaces). The entity keeps no attributes and no tree links: those operations
// answer a generic failure. Entity calls are counted and logged like the object's.
template <class Base>
class FakeEntitySide : public Base {
public:
    template <class... BaseArgs>
    explicit FakeEntitySide(FakeReferenceKey key, BaseArgs&&... baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...), m_key(key) {}

    // The entity's reference key (no container reference).
    const FakeReferenceKey& key() const noexcept { return m_key; }
    // The entity's reference, with a new container reference.
    ZEL::PersistenceFW::CAEData::EntityReference reference() const { return m_key.toReference(); }

    void getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        this->enter("getEntityReference");
        reference = m_key.toReference();
    }
    void setAttribute(
        ZEL::ZELResult_24_8& result, std::string, const ZEL::ZELAny_24_8&,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& undo) override {
        this->enter("setAttribute");
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        undo.reset();
    }
    // A representation's own addChild (set-up of its children) stays callable beside this one.
    using Base::addChild;
    void addChild(ZEL::ZELResult_24_8& result,
                  const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&,
                  const icu::UnicodeString&) override {
        this->enter("addChild");
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
    void setParent(ZEL::ZELResult_24_8& result,
                   const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&) override {
        this->enter("setParent");
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }

private:
    FakeReferenceKey m_key;
};

// An entity that is an engineering object with dependency lists.
class FakeEOMEntity
    : public FakeEntitySide<FakeEOMObjectBase<
          FakeHostObject<ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
                         orvo::kelda::appfw::IEntityInterface>>> {
public:
    FakeEOMEntity(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                  FakeReferenceKey key, std::string name = "FakeEOMEntity")
        : FakeEntitySide(key, store, id, std::move(name)) {}
};

// An entity that is an engineering part (the owner of part representations).
class FakeEOMPartEntity
    : public FakeEntitySide<FakeEOMObjectBase<
          FakeHostObject<ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
                         orvo::kelda::appfw::IEntityInterface, ZEL::EOM::IEOMPartInterface>>> {
public:
    FakeEOMPartEntity(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                      FakeReferenceKey key, std::string name = "FakeEOMPartEntity")
        : FakeEntitySide(key, store, id, std::move(name)) {}
};

// An entity that is an assembly representation with children.
class FakeEOMAssemblyEntity
    : public FakeEntitySide<FakeEOMAssemblyRepBase<FakeHostObject<
          ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
          orvo::kelda::appfw::IEntityInterface, ZEL::EOM::IEOMAssemblyRepInterface>>> {
public:
    FakeEOMAssemblyEntity(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                          FakeReferenceKey key, std::string name = "FakeEOMAssemblyEntity")
        : FakeEntitySide(key, store, id, std::move(name)) {}
};

}  // namespace testing
}  // namespace dromla
