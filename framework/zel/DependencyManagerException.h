// The framework exception "ZEL.EOM.DependencyManagerException".
#pragma once

#include <cstdint>

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace EOM {

// Raised by host modules; the library only registers its creator. Copies share nothing but a
// result's data.
class DROMLA_API DependencyManagerException : public ZEL::detail::FrameworkUserException<DependencyManagerException> {
public:
    static constexpr const char* kTypeName = "ZEL.EOM.DependencyManagerException";

    // `heap` is true only for objects made by the creator.
    explicit DependencyManagerException(bool heap = false) noexcept;
    DependencyManagerException(const DependencyManagerException& other);
    ~DependencyManagerException() override;

    // Copies the base data, then `number`, from other (a DependencyManagerException).
    void copyData(const ZEL::ZELException_24& other) override;

    std::int32_t number = 0;
};

}  // namespace EOM
}  // namespace ZEL
