// Export macro of the host service cache library.
#pragma once

#if defined(_WIN32)
#  if defined(CORVELLE_BUILD)
#    define CORVELLE_API __declspec(dllexport)
#  else
#    define CORVELLE_API __declspec(dllimport)
#  endif
#else
#  define CORVELLE_API __attribute__((visibility("default")))
#endif
