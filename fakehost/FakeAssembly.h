// A fake assembly of the host model: answers the reference of its entity.
#pragma once

#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IAssemblyInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Without `setEntityReference` the assembly has no entity: the reference is left unchanged and
// the result fails. The fake holds a reference to the reference's container while it keeps it.
class FakeAssembly : public FakeHostObject<ZEL::PersistenceFW::CAEData::IAssemblyInterface> {
public:
    explicit FakeAssembly(std::string name = "FakeAssembly") : FakeHostObject(std::move(name)) {}

    void setEntityReference(const ZEL::PersistenceFW::CAEData::EntityReference& reference) {
        m_reference = reference;
        m_hasEntity = true;
    }
    // Drops the kept reference (and its container's reference).
    void clearEntityReference() {
        m_reference = ZEL::PersistenceFW::CAEData::EntityReference();
        m_hasEntity = false;
    }
    int referenceRequests() const noexcept { return m_requests; }

    void getEntityReference(ZEL::ZELResult_24_8& result,
                            ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        ++m_requests;
        if (!m_hasEntity) {
            result.code = ZEL::ZELResult_24_8::kGenericFailure;
            return;
        }
        reference = m_reference;
        result.code = 0;
    }

private:
    ZEL::PersistenceFW::CAEData::EntityReference m_reference;
    bool m_hasEntity = false;
    int m_requests = 0;
};

}  // namespace testing
}  // namespace dromla
