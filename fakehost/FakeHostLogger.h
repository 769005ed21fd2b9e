// A fake host logger service: every line it was given, with its level.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ZEL/Framework/Logger/ZELILoggerInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Safe to use from several threads at once.
class FakeHostLogger : public FakeHostObject<ZEL::Framework::Logger::ZELILoggerInterface> {
public:
    struct Line {
        std::string text;
        std::int32_t level;
    };

    explicit FakeHostLogger(std::string name = "FakeHostLogger")
        : FakeHostObject(std::move(name)) {}

    std::vector<Line> lines() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

    void log(ZEL::ZELResult_24_8& result, std::string line, std::int32_t level) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(Line{std::move(line), level});
        result.code = 0;
    }

private:
    mutable std::mutex m_lock;
    std::vector<Line> m_lines;
};

}  // namespace testing
}  // namespace dromla
