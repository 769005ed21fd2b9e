// Names the cases of a table-driven test after the `name` of their row.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace dromla {
namespace testing {

// The name generator of INSTANTIATE_TEST_SUITE_P for rows that carry a `name`.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace testing
}  // namespace dromla
