# Warnings are errors for the project's own code.
function(dromla_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# The library and the stand-in host are held to more: what the tests, examples and benchmarks
# may do for brevity (a C-style cast, a shadowing name) the shipped code does not.
function(dromla_strict_warnings target)
  dromla_warnings(${target})
  target_compile_options(${target} PRIVATE -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Woverloaded-virtual -Wold-style-cast)
endfunction()
