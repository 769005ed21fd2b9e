// Copy-on-write sequences of host values in blocks shared between copies.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

#include "ZEL/ZELSequenceAllocator.h"

namespace ZEL {

namespace detail {

// The block header: element storage (a standard dynamic array) and the number of sequences
// that share it. The same layout serves every element type.
struct ZELSeqBlock {
    void* begin;
    void* end;
    void* capacityEnd;
    std::atomic<std::int32_t> refCount;
};

inline ZELSeqBlock* newSeqBlock() {
    void* memory = Sequence::allocSeqData_24_8();
    if (memory == nullptr) throw std::bad_alloc();
    auto* block = static_cast<ZELSeqBlock*>(memory);
    block->begin = block->end = block->capacityEnd = nullptr;
    new (&block->refCount) std::atomic<std::int32_t>(0);
    return block;
}

// The one shared empty block of this module, whatever the element type. Its slot holds one
// reference for the life of the process, so it is never freed.
inline ZELSeqBlock* sharedEmptySeqBlock() {
    static ZELSeqBlock* const block = [] {
        ZELSeqBlock* made = newSeqBlock();
        made->refCount.fetch_add(1, std::memory_order_relaxed);
        return made;
    }();
    return block;
}

}  // namespace detail

// A sequence of T in a block shared by its copies; every change first gives the sequence a
// block of its own ("detach"). Default-constructed sequences share one empty block and
// allocate nothing. Block counts change atomically, so sequences sharing a block may be copied
// and destroyed on different threads; one sequence is used by one thread at a time.
template <class T>
class ZELSequence {
public:
    using value_type = T;
    using const_iterator = const T*;

    // Refers to the shared empty block (one more reference to it).
    ZELSequence() noexcept : m_block(detail::sharedEmptySeqBlock()) {
        m_block->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    // A block of its own holding copies of the values (their own references).
    ZELSequence(std::initializer_list<T> values) : ZELSequence() {
        reserve(values.size());
        for (const T& value : values) push_back(value);
    }
    // Shares other's block (one more reference).
    ZELSequence(const ZELSequence& other) noexcept : m_block(other.m_block) {
        if (m_block != nullptr) m_block->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    // Takes other's block; other is left with none (and reads as empty).
    ZELSequence(ZELSequence&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    // Shares other's block and drops one reference to the old one (self-assignment is harmless).
    ZELSequence& operator=(const ZELSequence& other) noexcept {
        ZELSequence copy(other);
        swap(copy);
        return *this;
    }
    // Takes other's block (other is left with none) and drops one reference to the old one.
    ZELSequence& operator=(ZELSequence&& other) noexcept {
        ZELSequence taken(std::move(other));
        swap(taken);
        return *this;
    }
    // Drops the block reference; the last one destroys the elements and frees the block.
    ~ZELSequence() { drop(m_block); }

    // Exchanges the blocks; no count changes.
    void swap(ZELSequence& other) noexcept { std::swap(m_block, other.m_block); }

    // Reads neither copy nor change the count.
    std::size_t size() const noexcept { return static_cast<std::size_t>(end() - begin()); }
    bool empty() const noexcept { return size() == 0; }
    const T* begin() const noexcept {
        return m_block ? static_cast<const T*>(m_block->begin) : nullptr;
    }
    const T* end() const noexcept {
        return m_block ? static_cast<const T*>(m_block->end) : nullptr;
    }
    const T& operator[](std::size_t index) const noexcept { return begin()[index]; }
    // Detaches first (see `detach`): the element may then be changed without touching copies.
    T& at(std::size_t index) {
        prepareWrite();
        return first()[index];
    }

    // Appends a copy (with its own references) after detaching; throws when storage fails.
    void push_back(const T& value) {
        T copy(value);
        push_back(std::move(copy));
    }
    // Appends the value, taking its references, after detaching.
    void push_back(T&& value) {
        prepareWrite();
        if (last() == capacityEnd()) grow(size() == 0 ? 4 : 2 * size());
        new (last()) T(std::move(value));
        setEnd(last() + 1);
    }
    // Detaches, then destroys elements past count (releasing what they hold) or appends
    // value-initialised ones.
    void resize(std::size_t count) {
        prepareWrite();
        if (count > capacity()) grow(count);
        while (size() > count) {
            setEnd(last() - 1);
            last()->~T();
        }
        while (size() < count) {
            new (last()) T();
            setEnd(last() + 1);
        }
    }
    // Detaches and makes room for count elements; the elements keep their references.
    void reserve(std::size_t count) {
        prepareWrite();
        if (count > capacity()) grow(count);
    }
    // Detaches and destroys every element (releasing what they hold).
    void clear() { resize(0); }
    // Detaches and removes the element at index (releasing what it holds).
    void erase(std::size_t index) {
        prepareWrite();
        T* position = first() + index;
        std::move(position + 1, last(), position);
        setEnd(last() - 1);
        last()->~T();
    }

    // Gives the sequence a block of its own when it shares one: the elements are copied into
    // storage of exactly their number (element copies add their own references), then the old
    // block loses one reference. An unshared block, or none (moved from), is left as it is.
    // Throws when storage or an element copy fails; the sequence is then unchanged.
    void detach() {
        if (m_block == nullptr || m_block->refCount.load(std::memory_order_acquire) <= 1) return;
        detail::ZELSeqBlock* fresh = copyBlock(*m_block, size());
        detail::ZELSeqBlock* old = std::exchange(m_block, fresh);
        drop(old);
    }

    // For tests and diagnostics: the number of sequences sharing the block (0 without one).
    std::int32_t useCount() const noexcept {
        return m_block ? m_block->refCount.load(std::memory_order_relaxed) : 0;
    }
    bool sharesBlockWith(const ZELSequence& other) const noexcept {
        return m_block == other.m_block;
    }
    const void* blockIdentity() const noexcept { return m_block; }

private:
    // Every write starts here: a moved-from sequence gets a fresh block, a shared one detaches.
    void prepareWrite() {
        if (m_block != nullptr) {
            detach();
            return;
        }
        m_block = detail::newSeqBlock();
        m_block->refCount.store(1, std::memory_order_relaxed);
    }

    T* first() noexcept { return static_cast<T*>(m_block->begin); }
    T* last() noexcept { return static_cast<T*>(m_block->end); }
    T* capacityEnd() noexcept { return static_cast<T*>(m_block->capacityEnd); }
    std::size_t capacity() const noexcept {
        return m_block ? static_cast<std::size_t>(static_cast<T*>(m_block->capacityEnd) -
                                                  static_cast<T*>(m_block->begin))
                       : 0;
    }
    void setEnd(T* end) noexcept { m_block->end = end; }

    // Moves the elements of the (unshared) block into storage for `count` elements.
    void grow(std::size_t count) {
        std::allocator<T> allocator;
        T* storage = allocator.allocate(count);
        const std::size_t n = size();
        T* from = first();
        for (std::size_t i = 0; i < n; ++i) {
            new (storage + i) T(std::move(from[i]));
            from[i].~T();
        }
        if (from != nullptr) allocator.deallocate(from, capacity());
        m_block->begin = storage;
        m_block->end = storage + n;
        m_block->capacityEnd = storage + count;
    }

    static detail::ZELSeqBlock* copyBlock(const detail::ZELSeqBlock& source, std::size_t count) {
        detail::ZELSeqBlock* block = detail::newSeqBlock();
        if (count != 0) {
            std::allocator<T> allocator;
            T* storage = nullptr;
            try {
                storage = allocator.allocate(count);
                const T* from = static_cast<const T*>(source.begin);
                std::uninitialized_copy(from, from + count, storage);
            } catch (...) {
                if (storage != nullptr) allocator.deallocate(storage, count);
                Sequence::freeSeqData_24_8(block);
                throw;
            }
            block->begin = storage;
            block->end = block->capacityEnd = storage + count;
        }
        block->refCount.store(1, std::memory_order_relaxed);
        return block;
    }

    static void drop(detail::ZELSeqBlock* block) noexcept {
        if (block == nullptr || block->refCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        T* from = static_cast<T*>(block->begin);
        T* to = static_cast<T*>(block->end);
        for (T* element = from; element != to; ++element) element->~T();
        if (from != nullptr)
            std::allocator<T>().deallocate(
                from, static_cast<std::size_t>(static_cast<T*>(block->capacityEnd) - from));
        block->refCount.~atomic();
        Sequence::freeSeqData_24_8(block);
    }

    detail::ZELSeqBlock* m_block;
};

}  // namespace ZEL
