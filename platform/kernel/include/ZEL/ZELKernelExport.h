// Export macro of the framework kernel library.
#pragma once

#if defined(_WIN32)
#  if defined(ZEL_KERNEL_BUILD)
#    define ZEL_KERNEL_API __declspec(dllexport)
#  else
#    define ZEL_KERNEL_API __declspec(dllimport)
#  endif
#else
#  define ZEL_KERNEL_API __attribute__((visibility("default")))
#endif
