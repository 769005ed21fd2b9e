// Result of host operations: a 32-bit code and shared, reference-counted texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ZEL/ZELKernelExport.h"

namespace ZEL {

namespace detail {
struct ResultData;
}

// Code 0 is success; 2147483647 is the generic failure. Copies share the texts (one more data
// reference); destruction drops the reference.
class ZEL_KERNEL_API ZELResult_24_8 {
public:
    static constexpr std::int32_t kGenericFailure = 2147483647;

    explicit ZELResult_24_8(std::int32_t resultCode = 0) noexcept : code(resultCode) {}
    // Shares other's data.
    ZELResult_24_8(const ZELResult_24_8& other) noexcept;
    // Takes other's data; other keeps its code and has no data.
    ZELResult_24_8(ZELResult_24_8&& other) noexcept;
    ZELResult_24_8& operator=(const ZELResult_24_8& other) noexcept;
    ZELResult_24_8& operator=(ZELResult_24_8&& other) noexcept;
    // Drops the data reference, if any.
    ~ZELResult_24_8();

    bool isOk() const noexcept { return code == 0; }
    // Appends a text; makes the data when there is none (a copy made earlier shares it).
    void addParam(const char* text);
    std::size_t getParamCount() const noexcept;
    // The text at index, or empty when there is none.
    std::string getParam(std::size_t index) const;
    bool hasData() const noexcept { return m_data != nullptr; }
    // Identity of the shared data (null without data): equal for results that share it.
    const void* dataIdentity() const noexcept { return m_data; }

    // One more reference to the data, when there is data.
    void addDataReference() noexcept;
    // One reference less; the last one frees the data. The result is left without data.
    void releaseDataReference() noexcept;

    std::int32_t code;

private:
    detail::ResultData* m_data = nullptr;
};

}  // namespace ZEL
