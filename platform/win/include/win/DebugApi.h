// The Windows debugger output, as the system library exports it.
#pragma once

#include "win/WinExport.h"

extern "C" {

// Hands the text (up to its first zero byte) to an attached debugger; a null text is taken as
// empty. Never fails.
WIN_STANDIN_API void OutputDebugStringA(const char* text);

}  // extern "C"
