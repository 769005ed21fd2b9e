// Fake engineering objects that are host entities too, as the host's parts and assembly
// representations are: the entity's name and type name are the engineering object's.
#pragma once

#include <string>
#include <utility>

#include "ZEL/EOM/IEOMAssemblyRepInterface.h"
#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/EOM/IEOMPartInterface.h"
#include "orvo/kelda/appfw/IEntityInterface.h"
#include "tests/support/FakeEOMAssemblyRep.h"
#include "tests/support/FakeEOMObject.h"
#include "tests/support/FakeHostObject.h"

namespace dromla {
namespace testing {

// The entity operations that an engineering object does not answer already: the entity has no
// reference, keeps no attributes and refuses tree edits.
template <class Base>
class FakeEntitySide : public Base {
public:
    using Base::Base;
    using Base::addChild;

    void setAttribute(
        ZEL::ZELResult_24_8& result, std::string, const ZEL::ZELAny_24_8&,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& undo) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        undo.reset();
    }
    void getEntityReference(ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        reference = ZEL::PersistenceFW::CAEData::EntityReference();
    }
    void addChild(ZEL::ZELResult_24_8& result,
                  const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&,
                  const icu::UnicodeString&) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
    void setParent(ZEL::ZELResult_24_8& result,
                   const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&) override {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
    }
};

// A part: an engineering part and an entity.
class FakePartEntity
    : public FakeEntitySide<FakeEOMObjectBase<
          FakeHostObject<ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
                         ZEL::EOM::IEOMPartInterface, orvo::kelda::appfw::IEntityInterface>>> {
public:
    FakePartEntity(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                   std::string name = "FakePartEntity")
        : FakeEntitySide(store, id, std::move(name)) {
        setTypeName(u"Part::Part");
    }
};

// An assembly representation that is an entity, so that it can be walked as one.
class FakeAssemblyRepEntity
    : public FakeEntitySide<FakeEOMAssemblyRepBase<FakeHostObject<
          ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
          ZEL::EOM::IEOMAssemblyRepInterface, orvo::kelda::appfw::IEntityInterface>>> {
public:
    FakeAssemblyRepEntity(FakeDependencyStore& store, ZEL::PersistenceFW::CAEData::GUIDDATA id,
                          std::string name = "FakeAssemblyRepEntity")
        : FakeEntitySide(store, id, std::move(name)) {
        setTypeName(u"Assembly::AssemblyRep");
    }
};

}  // namespace testing
}  // namespace dromla
