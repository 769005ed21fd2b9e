// A fake host trash bin service: hands out the trash bin it was given.
#pragma once

#include <string>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ZELITrashBinFactoryInterface.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"

namespace dromla {
namespace testing {

// The bin itself is a `FakeTrashBin`; the factory holds no reference to it.
class FakeTrashBinFactory
    : public FakeHostObject<orvo::kelda::appfw::ZELITrashBinFactoryInterface> {
public:
    explicit FakeTrashBinFactory(std::string name = "FakeTrashBinFactory");

    void setTrashBin(orvo::kelda::appfw::ZELITrashBinInterface* trashBin) { m_trashBin = trashBin; }
    int trashBinRequests() const { return m_requests; }

    void getTrashBin(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITrashBinInterface>& trashBin) override;

private:
    orvo::kelda::appfw::ZELITrashBinInterface* m_trashBin = nullptr;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
