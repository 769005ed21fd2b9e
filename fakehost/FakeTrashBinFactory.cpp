#include "fakehost/FakeTrashBinFactory.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeTrashBinFactory::FakeTrashBinFactory(std::string name) : FakeHostObject(std::move(name)) {}

void FakeTrashBinFactory::getTrashBin(
    ZEL::ZELResult_24_8& result,
    ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITrashBinInterface>& trashBin) {
    ++m_requests;
    handOut(trashBin, m_trashBin);
    result.code = m_trashBin != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
}

}  // namespace testing
}  // namespace dromla
