// The fuzzer's bytes, taken from the front as the small decisions and values a harness needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace dromla {
namespace fuzz {

// Every read succeeds: past the end it gives zeros and empty texts, so any input is a whole
// program for the harness.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const noexcept { return m_position >= m_size; }

    std::uint8_t byte() noexcept { return atEnd() ? 0 : m_data[m_position++]; }
    bool flag() noexcept { return (byte() & 1) != 0; }
    // A number below `bound` (which must not be 0).
    std::uint32_t below(std::uint32_t bound) noexcept { return u32() % bound; }

    std::uint32_t u32() noexcept { return take<std::uint32_t>(); }
    std::int32_t i32() noexcept { return take<std::int32_t>(); }
    std::int64_t i64() noexcept { return take<std::int64_t>(); }
    char16_t unit() noexcept { return take<char16_t>(); }

    // A text of up to `maxLength` bytes: a length byte, then that many bytes.
    std::string text(std::size_t maxLength = 32) {
        const std::size_t length = byte() % (maxLength + 1);
        std::string result;
        for (std::size_t i = 0; i < length && !atEnd(); ++i)
            result.push_back(static_cast<char>(byte()));
        return result;
    }

    // Up to `maxLength` bytes, ended by a zero byte or the end of the input.
    std::string zeroEnded(std::size_t maxLength = 64) {
        std::string result;
        while (!atEnd() && result.size() < maxLength) {
            const std::uint8_t next = byte();
            if (next == 0) break;
            result.push_back(static_cast<char>(next));
        }
        return result;
    }

private:
    template <class T>
    T take() noexcept {
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = byte();
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

}  // namespace fuzz
}  // namespace dromla
