// How a fake host operation fails when a test asks it to: with the framework's exception, a
// standard one, or a type with no standard base, so that a test can prove that the library
// catches (or lets through) each kind as it promises.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "ZEL/ZELSystemException_24.h"

namespace dromla {
namespace testing {

enum class HostFailure {
    None,       // the operation runs
    Framework,  // ZEL::ZELSystemException_24, code 2147483647
    Standard,   // std::runtime_error
    NoStdBase,  // ForeignHostError, which derives from nothing
};

// What a host written against another runtime may throw: no std::exception base.
struct ForeignHostError {
    std::string operation;
};

// Throws the kind of failure asked for, naming `operation`; returns when `failure` is None.
inline void raise(HostFailure failure, const std::string& operation) {
    switch (failure) {
        case HostFailure::None:
            return;
        case HostFailure::Framework:
            throw ZEL::ZELSystemException_24(2147483647, "host failure in " + operation, false);
        case HostFailure::Standard:
            throw std::runtime_error("host failure in " + operation);
        case HostFailure::NoStdBase:
            throw ForeignHostError{operation};
    }
}

// The kind's name, for the names of table rows.
inline const char* nameOf(HostFailure failure) {
    switch (failure) {
        case HostFailure::None:
            return "None";
        case HostFailure::Framework:
            return "Framework";
        case HostFailure::Standard:
            return "Standard";
        case HostFailure::NoStdBase:
            return "NoStdBase";
    }
    return "Unknown";
}

// How test output shows a kind.
inline void PrintTo(HostFailure failure, std::ostream* out) { *out << nameOf(failure); }

// The kinds that throw, for tables of cases.
constexpr HostFailure kThrowingFailures[] = {HostFailure::Framework, HostFailure::Standard,
                                             HostFailure::NoStdBase};

}  // namespace testing
}  // namespace dromla
