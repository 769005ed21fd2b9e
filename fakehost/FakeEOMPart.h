// A fake host engineering object that stands for a part: it hands out its persistent object.
#pragma once

#include <string>
#include <utility>

#include "ZEL/EOM/IEOMPartInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

class FakeEOMPart : public FakeHostObject<ZEL::EOM::IEOMPartInterface> {
public:
    explicit FakeEOMPart(std::string name = "FakeEOMPart") : FakeHostObject(std::move(name)) {}

    // The persistent object handed out from now on (no reference is taken; null: none).
    void setPersistentObject(ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* object) {
        m_object = object;
    }

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    getPersistentObject() override {
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> object;
        handOut(object, m_object);
        return object;
    }

private:
    ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* m_object = nullptr;
};

}  // namespace testing
}  // namespace dromla
