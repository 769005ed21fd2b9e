# DROMLA_SANITIZE=address,undefined or thread instruments every target of the build; any
# report stops the program.
if(DROMLA_SANITIZE)
  add_compile_options(-fsanitize=${DROMLA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DROMLA_SANITIZE})
endif()

# DROMLA_BUILD_FUZZERS instruments every target for libFuzzer's coverage; the harnesses link the
# fuzzer itself.
if(DROMLA_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DROMLA_BUILD_FUZZERS needs clang++ (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
