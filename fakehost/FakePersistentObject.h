// Fake persistent objects of the host's model: id, owner, dependency support and the entity
// reference, optionally with further interfaces (a container, a part).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/PersistenceFW/CAEData/IContainerInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/GUIDDATA.h"

namespace dromla {
namespace testing {

// Every operation answers the result code set with `setResultCode` (0 at first). A failing
// operation leaves the caller's out-parameter as it was, unless the fake is told to write it all
// the same, as a host that reports trouble may. The fake keeps no references: the owner and the
// reference's container are borrowed pointers that the test keeps alive.
template <class... Extra>
class FakePersistentObjectOf
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface, Extra...> {
    using Base = FakeHostObject<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface, Extra...>;

public:
    explicit FakePersistentObjectOf(ZEL::PersistenceFW::CAEData::GUIDDATA id = {},
                                    std::string name = "FakePersistentObject")
        : Base(std::move(name)), m_id(id) {}

    void setId(const ZEL::PersistenceFW::CAEData::GUIDDATA& id) { m_id = id; }
    // The owner handed out from now on (null: none).
    void setOwner(ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* owner) {
        m_owner = owner;
    }
    void setSupportsDependencies(bool supported) { m_supportsDependencies = supported; }
    // The reference written by `getEntityReference`: the container (borrowed) and three words.
    void setEntityReference(ZEL::ZELIServiceInterface* container, std::uint32_t w1,
                            std::uint32_t w2, std::uint32_t w3) {
        m_container = container;
        m_words[0] = w1;
        m_words[1] = w2;
        m_words[2] = w3;
    }
    // The result code of later operations; `writeAnyway` writes the answer even on a failure.
    void setResultCode(std::int32_t code, bool writeAnyway = false) {
        m_code = code;
        m_writeAnyway = writeAnyway;
    }
    // Calls are also noted in that store's log, as "<name>.<operation>".
    void logTo(FakeDependencyStore& store) { m_log = &store; }

    int idRequests() const noexcept { return m_idRequests; }
    int ownerRequests() const noexcept { return m_ownerRequests; }
    int dependencySupportRequests() const noexcept { return m_supportRequests; }
    int referenceRequests() const noexcept { return m_referenceRequests; }

    void getGUID(ZEL::ZELResult_24_8& result,
                 ZEL::PersistenceFW::CAEData::GUIDDATA& guid) override {
        ++m_idRequests;
        if (answer(result, "getGUID")) guid = m_id;
    }
    void getOwner(ZEL::ZELResult_24_8& result,
                  ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>&
                      owner) override {
        ++m_ownerRequests;
        if (answer(result, "getOwner")) handOut(owner, m_owner);
    }
    void supportsDependencies(ZEL::ZELResult_24_8& result, bool& supported) override {
        ++m_supportRequests;
        if (answer(result, "supportsDependencies")) supported = m_supportsDependencies;
    }
    void getEntityReference(ZEL::ZELResult_24_8& result,
                            ZEL::PersistenceFW::CAEData::EntityReference& reference) override {
        ++m_referenceRequests;
        if (!answer(result, "getEntityReference")) return;
        reference.container.reset();
        if (m_container != nullptr) {
            m_container->addRef();
            reference.container.ptr = m_container;
        }
        reference.w1 = m_words[0];
        reference.w2 = m_words[1];
        reference.w3 = m_words[2];
    }

private:
    // Sets the result code; true when the answer is to be written.
    bool answer(ZEL::ZELResult_24_8& result, const char* operation) {
        if (m_log != nullptr) m_log->note(this->getName(), operation);
        result.code = m_code;
        return m_code == 0 || m_writeAnyway;
    }

    ZEL::PersistenceFW::CAEData::GUIDDATA m_id;
    ZEL::PersistenceFW::CAEData::IPersistentObjectInterface* m_owner = nullptr;
    bool m_supportsDependencies = false;
    ZEL::ZELIServiceInterface* m_container = nullptr;
    std::uint32_t m_words[3] = {0, 0, 0};
    std::int32_t m_code = 0;
    bool m_writeAnyway = false;
    FakeDependencyStore* m_log = nullptr;
    int m_idRequests = 0;
    int m_ownerRequests = 0;
    int m_supportRequests = 0;
    int m_referenceRequests = 0;
};

// A persistent object that is nothing else.
using FakePersistentObject = FakePersistentObjectOf<>;
// A persistent object that contains others (an owner that casts to IContainer).
using FakePersistentContainer =
    FakePersistentObjectOf<ZEL::PersistenceFW::CAEData::IContainerInterface>;

}  // namespace testing
}  // namespace dromla
