# DROMLA_SANITIZE=address,undefined or thread instruments every target of the build; any
# report stops the program.
if(DROMLA_SANITIZE)
  add_compile_options(-fsanitize=${DROMLA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${DROMLA_SANITIZE})
endif()
