// The handlers one dispatch calls, copied out of the registry while its lock is held.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include "Utilities/events/IZELEventHandler.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// One contiguous buffer of handler pointers, in the order they were assigned. Up to kInPlace
// pointers live inside the object itself, so a dispatch to a few handlers allocates nothing;
// beyond that one allocation holds them all. Internal to the library: never exported, never in
// a public header.
class HandlerSnapshot {
public:
    static constexpr std::size_t kInPlace = 64;

    // Empty, with room for kInPlace handlers.
    HandlerSnapshot() noexcept : m_data(m_inPlace) {}
    HandlerSnapshot(const HandlerSnapshot&) = delete;
    HandlerSnapshot& operator=(const HandlerSnapshot&) = delete;
    // Frees the buffer if one was allocated; the handlers are not owned.
    ~HandlerSnapshot() = default;

    // Replaces the contents with the handlers of [first, last), in order. Allocates only for more
    // than kInPlace handlers; std::bad_alloc leaves the snapshot empty.
    void assign(IZELEventHandler* const* first, IZELEventHandler* const* last) {
        m_size = 0;
        const std::size_t count = static_cast<std::size_t>(last - first);
        reserve(count);
        std::copy(first, last, m_data);
        m_size = count;
    }

    bool empty() const noexcept { return m_size == 0; }
    std::size_t size() const noexcept { return m_size; }
    IZELEventHandler* const* begin() const noexcept { return m_data; }
    IZELEventHandler* const* end() const noexcept { return m_data + m_size; }

private:
    void reserve(std::size_t count) {
        if (count <= m_capacity) return;
        m_heap.reset(new IZELEventHandler*[count]);
        m_data = m_heap.get();
        m_capacity = count;
    }

    IZELEventHandler* m_inPlace[kInPlace];
    std::unique_ptr<IZELEventHandler*[]> m_heap;
    IZELEventHandler** m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = kInPlace;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
