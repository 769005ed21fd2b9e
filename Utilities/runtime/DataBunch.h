// The library's bag of named values: an ordered map from text key to host variant.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "ZEL/ZELAny_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Keys are unique and kept in byte-wise order; storing under a key that is already there
// replaces its value. Values are owned and copied deeply (variant copies take their own
// references to objects inside). Nothing reports a failure of its own: a missing key answers
// false or is ignored, a variant that holds no parameter list gives an empty bag; exceptions of
// the variant, the marshaller and memory allocation pass to the caller.
class DROMLA_API DataBunch {
public:
    // One initial entry: key and value, as an element of the host's parameter list.
    struct BunchItem {
        std::string key;
        ZEL::ZELAny_24_8 value;
    };

    using ValueMap = std::map<std::string, ZEL::ZELAny_24_8>;
    using iterator = ValueMap::iterator;
    using const_iterator = ValueMap::const_iterator;

    // Empty.
    DataBunch();
    // The items in list order; a later duplicate key wins. Values are copied.
    DataBunch(const std::initializer_list<BunchItem>& items);
    // The parameters in sequence order; a later duplicate name wins. Values are copied.
    DataBunch(const orvo::kelda::appfw::CmdParameters& parameters);
    // The parameters held in `source`; empty when it holds no readable parameter list. A list
    // whose stream ends before the count it states throws `ZEL::ZELSystemException_24`, and what
    // was read is released.
    DataBunch(const ZEL::ZELAny_24_8& source);
    // Deep copy.
    DataBunch(const DataBunch& other);
    // Takes the entries; the source is left empty.
    DataBunch(DataBunch&& other) noexcept;
    // Deep copy; the old values are released.
    DataBunch& operator=(const DataBunch& other);
    // Empties this bag, then swaps maps: the source is left with the emptied one.
    DataBunch& operator=(DataBunch&& other) noexcept;
    // Releases every value.
    ~DataBunch();

    // Removes (releases) every entry.
    void clear();
    // True when there is no entry.
    bool empty() const;
    // True when the key is present.
    bool hasData(const std::string& key) const;
    // Removes (releases) the entry of that key; a missing key changes nothing.
    void remove(const std::string& key);
    // Present: `value` becomes a copy of the stored variant and the answer is true; absent:
    // `value` is left as it was and the answer is false.
    bool queryData(const std::string& key, ZEL::ZELAny_24_8& value) const;

    // Stores an 8-bit text under the key, as the kernel's string type.
    void setData(const std::string& key, const std::string& value);
    // Stores a copy of the variant under the key.
    void setData(const std::string& key, const ZEL::ZELAny_24_8& value);
    // Stores the handle's object under the key, typed by I's interface identifier; the stored
    // variant takes a reference of its own (a null handle stores a null object).
    template <class I>
    void setData(const std::string& key, const ZEL::ZELSmartPointer<I>& value) {
        store(key, ZEL::makeInterfaceAny(value));
    }

    // Entries in ascending key order, each a pair of key and variant.
    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

    // A new parameter list, one element per entry in ascending key order (values copied).
    orvo::kelda::appfw::CmdParameters toCmdParams() const;
    // A new variant holding `toCmdParams()` under the parameter-list type code.
    ZEL::ZELAny_24_8 toZELAny() const;

private:
    void store(const std::string& key, const ZEL::ZELAny_24_8& value);

    ValueMap m_data;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
