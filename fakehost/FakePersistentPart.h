// A fake persistent part of the host's model: a persistent object that is also a part.
#pragma once

#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IPartInterface.h"
#include "fakehost/FakePersistentObject.h"

namespace dromla {
namespace testing {

class FakePersistentPart
    : public FakePersistentObjectOf<ZEL::PersistenceFW::CAEData::IPartInterface> {
public:
    explicit FakePersistentPart(ZEL::PersistenceFW::CAEData::GUIDDATA id = {},
                                std::string name = "FakePersistentPart")
        : FakePersistentObjectOf(id, std::move(name)) {}
};

}  // namespace testing
}  // namespace dromla
