// Names the cases of a table-driven test after the `name` of their row.
#pragma once

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "fakehost/HostFailure.h"

namespace dromla {
namespace testing {

// The name generator of INSTANTIATE_TEST_SUITE_P for rows that carry a `name`.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

// For cases that are one kind of host failure.
struct FailureName {
    std::string operator()(const ::testing::TestParamInfo<HostFailure>& info) const {
        return nameOf(info.param);
    }
};

// For cases that pair a kind of host failure with whether the host filled its answer in first.
struct FailureAndFillName {
    std::string operator()(
        const ::testing::TestParamInfo<std::tuple<HostFailure, bool>>& info) const {
        return std::string(nameOf(std::get<0>(info.param))) +
               (std::get<1>(info.param) ? "AfterFilling" : "BeforeFilling");
    }
};

// For cases that pair a row carrying a `name` with a kind of host failure.
struct RowAndFailureName {
    template <class Row>
    std::string operator()(
        const ::testing::TestParamInfo<std::tuple<Row, HostFailure>>& info) const {
        return std::string(std::get<0>(info.param).name) + nameOf(std::get<1>(info.param));
    }
};

}  // namespace testing
}  // namespace dromla
