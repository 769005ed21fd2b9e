// The handlers one dispatch calls, copied out of the registry while its lock is held.
#pragma once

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

    // Replaces the contents with `pick(entry)` for every entry of `entries` in order, leaving
    // out the entries it answers null for. Allocates only for more than kInPlace entries;
    // std::bad_alloc leaves the snapshot empty.
    template <class Entries, class Pick>
    void assign(const Entries& entries, Pick pick) {
        m_size = 0;
        reserve(entries.size());
        IZELEventHandler** out = m_data;
        for (const auto& entry : entries) {
            IZELEventHandler* const handler = pick(entry);
            *out = handler;
            out += handler != nullptr ? 1 : 0;
        }
        m_size = static_cast<std::size_t>(out - m_data);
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
