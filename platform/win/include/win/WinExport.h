// Export macro of the stand-in for the Windows system library.
#pragma once

#if defined(_WIN32)
#if defined(WIN_STANDIN_BUILD)
#define WIN_STANDIN_API __declspec(dllexport)
#else
#define WIN_STANDIN_API __declspec(dllimport)
#endif
#else
#define WIN_STANDIN_API __attribute__((visibility("default")))
#endif
