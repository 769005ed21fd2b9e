#include "win/DebugApi.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "win/StandIn/DebugOutputObserver.h"

namespace {

struct DebugOutput {
    std::mutex mutex;
    std::shared_ptr<const WinStandIn::DebugOutputObserver> observer;
};

// Leaked on purpose: modules may still write debugger output while the process unloads.
DebugOutput& debugOutput() {
    static DebugOutput* const output = new DebugOutput;
    return *output;
}

}  // namespace

extern "C" void OutputDebugStringA(const char* text) {
    const char* shown = text != nullptr ? text : "";
    std::shared_ptr<const WinStandIn::DebugOutputObserver> observer;
    {
        std::lock_guard<std::mutex> lock(debugOutput().mutex);
        observer = debugOutput().observer;
    }
    // Called outside the lock, so an observer may write debugger output itself.
    if (observer) {
        (*observer)(std::string(shown));
        return;
    }
    std::fputs(shown, stderr);
    std::fflush(stderr);
}

namespace WinStandIn {

void setDebugOutputObserver(DebugOutputObserver observer) {
    std::shared_ptr<const DebugOutputObserver> installed;
    if (observer) installed = std::make_shared<const DebugOutputObserver>(std::move(observer));
    std::lock_guard<std::mutex> lock(debugOutput().mutex);
    debugOutput().observer = std::move(installed);
}

}  // namespace WinStandIn
