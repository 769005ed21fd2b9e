// The export macro of DromlaPluginUtilities: the only symbols the library shows are marked with it.
#pragma once

#if defined(_WIN32)
#  if defined(DROMLA_PLUGIN_UTILITIES_BUILD)
#    define DROMLA_API __declspec(dllexport)
#  else
#    define DROMLA_API __declspec(dllimport)
#  endif
#else
#  define DROMLA_API __attribute__((visibility("default")))
#endif
