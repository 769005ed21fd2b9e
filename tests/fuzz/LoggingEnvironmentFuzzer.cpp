// The plug-in log's configuration from arbitrary environment values, run after run in one
// process: after every `Logger::initialize` the enable queries answer what an independent model
// of the variables says, with the state of earlier runs carried over as the library carries it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Utilities/runtime/Logger.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

using orvo::kelda::plugin::dromla::Logger;

const char* const kVariables[] = {"DROMLA_LOG_FILTER", "args", "DROMLA_LOG_SCOPE",
                                  "OutputDebugString"};

// What the variables have configured so far.
struct Model {
    std::int64_t level = 2147483647;
    std::set<std::string> scopes;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A leading decimal number after blanks, with an optional sign, within 32 bits; false for none.
bool parseLevel(const std::string& text, std::int64_t& level) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        value = value * 10 + (text[at] - '0');
        if (value > 2147483648LL) return false;
    }
    if (digits == 0) return false;
    value = negative ? -value : value;
    if (value > 2147483647LL || value < -2147483648LL) return false;
    level = value;
    return true;
}

// Pieces between vertical bars, at most ten; a bar at the very end starts no further piece.
std::vector<std::string> scopePieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size() && pieces.size() < 10) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return pieces;
}

Model& model() {
    static Model state;
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dromla::fuzz::FuzzInput in(data, size);
    const std::uint8_t set = in.byte();
    std::string values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = in.zeroEnded();
        if ((set & (1u << i)) != 0)
            setenv(kVariables[i], values[i].c_str(), 1);
        else
            unsetenv(kVariables[i]);
    }
    Logger::initialize();

    Model& expected = model();
    std::int64_t level = 0;
    if ((set & 1u) != 0 && parseLevel(values[0], level)) {
        expected.level = level;
        if ((set & 4u) != 0) {
            for (const std::string& piece : scopePieces(values[2])) expected.scopes.insert(piece);
        }
    }

    FUZZ_CHECK(Logger::enableDebugLog() == (expected.level <= 0));
    FUZZ_CHECK(Logger::enableErrorLog() == (expected.level <= 3));
    std::vector<std::string> probes = scopePieces(values[2]);
    probes.push_back("");
    probes.push_back(values[1]);
    for (const std::string& scope : probes) {
        const bool enabled =
            expected.level <= 0 && (expected.scopes.empty() || expected.scopes.count(scope) != 0);
        FUZZ_CHECK(Logger::enableDebugLog(scope) == enabled);
    }
    return 0;
}
