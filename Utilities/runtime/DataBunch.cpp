#include "Utilities/runtime/DataBunch.h"

#include <utility>

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

DataBunch::DataBunch() = default;

DataBunch::DataBunch(const std::initializer_list<BunchItem>& items) {
    for (const BunchItem& item : items) store(item.key, item.value);
}

DataBunch::DataBunch(const appfw::CmdParameters& parameters) {
    for (const appfw::CmdParameter& parameter : parameters) store(parameter.name, parameter.value);
}

DataBunch::DataBunch(const ZEL::ZELAny_24_8& source) {
    // Anything but a readable parameter list leaves the bag empty.
    appfw::CmdParameters parameters;
    if (!appfw::readCmdParameters(source, parameters)) return;
    for (const appfw::CmdParameter& parameter : parameters) store(parameter.name, parameter.value);
}

DataBunch::DataBunch(const DataBunch& other) = default;

DataBunch::DataBunch(DataBunch&& other) noexcept : m_data(std::move(other.m_data)) {
    // The standard leaves a moved-from map valid but with unspecified contents; clearing it makes
    // the source certain to be empty.
    other.m_data.clear();
}

DataBunch& DataBunch::operator=(const DataBunch& other) = default;

DataBunch& DataBunch::operator=(DataBunch&& other) noexcept {
    // Without this test a self-move would clear the entries and then swap the map with itself,
    // losing them.
    if (this != &other) {
        // Releases the old values now; a swap alone would keep them alive in the source.
        m_data.clear();
        m_data.swap(other.m_data);
    }
    return *this;
}

DataBunch::~DataBunch() = default;

void DataBunch::clear() { m_data.clear(); }

bool DataBunch::empty() const { return m_data.empty(); }

bool DataBunch::hasData(const std::string& key) const { return m_data.find(key) != m_data.end(); }

void DataBunch::remove(const std::string& key) { m_data.erase(key); }

bool DataBunch::queryData(const std::string& key, ZEL::ZELAny_24_8& value) const {
    // One lookup serves both the test and the copy, and unlike operator[] it adds no entry for a
    // missing key.
    auto found = m_data.find(key);
    if (found == m_data.end()) return false;
    value = found->second;
    return true;
}

void DataBunch::setData(const std::string& key, const std::string& value) {
    store(key, ZEL::makeStringAny(value));
}

void DataBunch::setData(const std::string& key, const ZEL::ZELAny_24_8& value) {
    store(key, value);
}

DataBunch::iterator DataBunch::begin() { return m_data.begin(); }
DataBunch::iterator DataBunch::end() { return m_data.end(); }
DataBunch::const_iterator DataBunch::begin() const { return m_data.begin(); }
DataBunch::const_iterator DataBunch::end() const { return m_data.end(); }

appfw::CmdParameters DataBunch::toCmdParams() const {
    appfw::CmdParameters parameters;
    // Room for every entry at once, so that a long bag does not regrow the list on the way; an
    // empty bag keeps the shared empty list and allocates nothing.
    if (!m_data.empty()) parameters.reserve(m_data.size());
    for (const auto& entry : m_data) {
        parameters.push_back(appfw::CmdParameter{entry.first, entry.second});
    }
    return parameters;
}

ZEL::ZELAny_24_8 DataBunch::toZELAny() const {
    ZEL::ZELAny_24_8 any;
    appfw::writeCmdParameters(any, toCmdParams());
    return any;
}

void DataBunch::store(const std::string& key, const ZEL::ZELAny_24_8& value) {
    // Insert-then-assign keeps an existing entry in place and lets the last duplicate win.
    m_data[key] = value;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
