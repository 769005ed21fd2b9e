// The framework's own failures (refused casts, broken streams), with a code and a text.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/ZELException_24.h"

namespace ZEL {

class ZEL_KERNEL_API ZELSystemException_24 : public ZELException_24 {
public:
    ZELSystemException_24(std::int32_t code, std::string text, bool heap);
    ZELSystemException_24(const ZELSystemException_24& other);
    ~ZELSystemException_24() override;

    std::int32_t getCode() const noexcept { return m_code; }

    // "ZEL.ZELSystemException".
    ZELTypeCode_24_8 getTypeCode() const override;
    // Raises a copy, unless the error policy answers a non-zero code: then it returns.
    void throwit(const std::string& context) override;
    ZELException_24* clone() const override;
    void copyData(const ZELException_24& other) override;

private:
    std::int32_t m_code;
};

}  // namespace ZEL
