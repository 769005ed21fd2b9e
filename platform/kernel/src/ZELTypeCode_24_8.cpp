/*
 * Keeps the process-wide registry of type codes and the counted handles that refer to its entries.
 * Lookups by name or by id pair take the state's mutex, find or create an entry through codeFor,
 * and wrap it in a handle. Releasing a handle lowers the count but does not delete the entry, so
 * the registry's pointers and indexes stay valid.
 */
#include "ZEL/ZELTypeCode_24_8.h"

#include "KernelState.h"

namespace ZEL {
namespace detail {

KernelState& kernelState() {
    // Allocated once and not deleted, so handles and counters used by static destructors at exit
    // still find it.
    static KernelState* const state = new KernelState;
    return *state;
}

// The callers here hold the state's mutex. A non-empty name is the sole key and the ids are
// ignored in the search; with an empty name the id pair is the key.
TypeCodeData* KernelState::codeFor(std::uint64_t first, std::uint64_t second,
                                   const std::string& name) {
    if (!name.empty()) {
        auto found = codesByName.find(name);
        if (found != codesByName.end()) return found->second;
    } else {
        auto found = codesById.find({first, second});
        if (found != codesById.end()) return found->second;
    }
    auto* data = new TypeCodeData;
    data->name = name;
    data->first = first;
    data->second = second;
    codes.push_back(data);
    // Taken after the push, so indexes start at 1: the first entry gets 1 and sits at codes[0].
    // Zero is left to mean a null type code.
    data->index = static_cast<std::uint32_t>(codes.size());
    if (!name.empty())
        codesByName[name] = data;
    else
        codesById[{first, second}] = data;
    return data;
}

}  // namespace detail

namespace {

ZELTypeCode_24_8 builtinCode(const char* name) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return detail::TypeCodeData::adopt(state.codeFor(0, 0, name));
}

}  // namespace

ZELTypeCode_24_8::ZELTypeCode_24_8(const ZELTypeCode_24_8& other) noexcept : m_data(other.m_data) {
    addRef();
}

ZELTypeCode_24_8::ZELTypeCode_24_8(ZELTypeCode_24_8&& other) noexcept : m_data(other.m_data) {
    other.m_data = nullptr;
}

ZELTypeCode_24_8& ZELTypeCode_24_8::operator=(const ZELTypeCode_24_8& other) noexcept {
    if (m_data != other.m_data) {
        // The new entry gains its reference before the old one is dropped.
        other.addRef();
        release();
        m_data = other.m_data;
    }
    return *this;
}

ZELTypeCode_24_8& ZELTypeCode_24_8::operator=(ZELTypeCode_24_8&& other) noexcept {
    if (this != &other) {
        release();
        m_data = other.m_data;
        other.m_data = nullptr;
    }
    return *this;
}

ZELTypeCode_24_8::~ZELTypeCode_24_8() { release(); }

void ZELTypeCode_24_8::addRef() const noexcept {
    if (m_data != nullptr) m_data->references.fetch_add(1, std::memory_order_relaxed);
}

void ZELTypeCode_24_8::release() noexcept {
    if (m_data != nullptr) m_data->references.fetch_sub(1, std::memory_order_acq_rel);
    m_data = nullptr;
}

std::string ZELTypeCode_24_8::getName() const { return m_data ? m_data->name : std::string(); }
std::uint64_t ZELTypeCode_24_8::getIdFirst() const noexcept { return m_data ? m_data->first : 0; }
std::uint64_t ZELTypeCode_24_8::getIdSecond() const noexcept { return m_data ? m_data->second : 0; }
std::uint32_t ZELTypeCode_24_8::getIndex() const noexcept { return m_data ? m_data->index : 0; }

ZELTypeCode_24_8 ZELTypeCode_24_8::fromIndex(std::uint32_t index) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // With three entries, index 3 gives codes[2], while 0 and 4 give a null type code.
    if (index == 0 || index > state.codes.size()) return ZELTypeCode_24_8();
    return detail::TypeCodeData::adopt(state.codes[index - 1]);
}

void getCachedTypeCodeInit_24_8(std::uint64_t first, std::uint64_t second,
                                ZELTypeCode_24_8& cache) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.initLookups[{first, second}];
    // Tested under the lock, so of several threads arriving with the same empty cache one fills it
    // and the rest return. The lookup is counted either way.
    if (!cache.isNull()) return;
    detail::TypeCodeData::fill(cache, state.codeFor(first, second, std::string()));
}

ZELTypeCode_24_8 getCachedTypeCode_24_8(const std::string& typeName, bool) {
    auto& state = detail::kernelState();
    std::lock_guard<std::mutex> lock(state.mutex);
    ++state.nameLookups[typeName];
    // An empty name would make codeFor search by the id pair {0, 0}, so it is answered with a null
    // type code after being counted.
    if (typeName.empty()) return ZELTypeCode_24_8();
    return detail::TypeCodeData::adopt(state.codeFor(0, 0, typeName));
}

ZELTypeCode_24_8 getTC_ZEL_ZELString_24_8() { return builtinCode("ZEL.ZELString"); }
ZELTypeCode_24_8 getTC_ZEL_ZELUString_24_8() { return builtinCode("ZEL.ZELUString"); }
ZELTypeCode_24_8 getTC_ZEL_ZELInt32_24_8() { return builtinCode("ZEL.ZELInt32"); }
ZELTypeCode_24_8 getTC_ZEL_ZELBool_24_8() { return builtinCode("ZEL.ZELBool"); }

}  // namespace ZEL
