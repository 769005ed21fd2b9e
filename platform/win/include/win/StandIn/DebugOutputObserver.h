// What a host (or a test) does to the stand-in system library: watch the debugger output. Not
// part of the system surface that library code calls.
#pragma once

#include <functional>
#include <string>

#include "win/WinExport.h"

namespace WinStandIn {

// Receives each text handed to `OutputDebugStringA`, one call per text, on the calling thread.
using DebugOutputObserver = std::function<void(const std::string& text)>;

// Installs the observer (replacing the previous one); an empty one restores the default, which
// writes every text to standard error as it comes.
WIN_STANDIN_API void setDebugOutputObserver(DebugOutputObserver observer);

}  // namespace WinStandIn
