# Include roots, one per layer. Includes are written from the repository root
# ("Utilities/model/X.h", "fakehost/X.h"), but no target gets the repository root itself:
# each layer's root in the build tree holds links to only the source folders of that layer, and a
# target sees a folder only through the layers it links. A header of a higher layer is then not
# found from a lower one, and a wrong-way include fails to compile.
#
#   framework  framework/          the stand-in host's kernel, hence everything above it
#   library    Utilities/          DromlaPluginUtilities
#   fakehost   fakehost/           the fake host library dromla_fake_host
#   support    tests/support/      the test support library dromla_test_support
#   tests      tests/<area>/       test programs, fuzz harnesses
#   examples   examples/           the example plug-in
#   bench      bench/              the benchmarks

set(DROMLA_LAYER_ROOT "${PROJECT_BINARY_DIR}/layers")

# dromla_layer(layer folder...) links each source folder (relative to the repository root) into
# the layer's root at the same relative place, and sets DROMLA_<LAYER>_INCLUDE to that root.
function(dromla_layer layer)
  set(root "${DROMLA_LAYER_ROOT}/${layer}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  string(TOUPPER "${layer}" upper)
  set(DROMLA_${upper}_INCLUDE "${root}" PARENT_SCOPE)
endfunction()

dromla_layer(framework framework)
dromla_layer(library Utilities)
dromla_layer(fakehost fakehost)
dromla_layer(support tests/support)
dromla_layer(tests tests/framework tests/runtime tests/events tests/model tests/fuzz)
dromla_layer(examples examples)
dromla_layer(bench bench)
