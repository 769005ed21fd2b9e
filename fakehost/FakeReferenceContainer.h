// A fake container of host entities: what entity references name as their container.
#pragma once

#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Implements nothing beyond the base interface; references compare it by address.
using FakeReferenceContainer = FakeHostObject<ZEL::ZELIServiceInterface>;

}  // namespace testing
}  // namespace dromla
