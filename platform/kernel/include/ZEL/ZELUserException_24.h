// Base of exceptions that framework users (host modules and plug-ins) define.
#pragma once

#include "ZEL/ZELException_24.h"

namespace ZEL {

// Sets the heap flag from its constructor's argument; creators pass true.
class ZEL_KERNEL_API ZELUserException_24 : public ZELException_24 {
public:
    explicit ZELUserException_24(bool heap = false) noexcept;
    ZELUserException_24(const ZELUserException_24& other);
    ~ZELUserException_24() override;
    void copyData(const ZELException_24& other) override;
};

}  // namespace ZEL
