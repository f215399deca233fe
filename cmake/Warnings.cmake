# Warnings apply to the project's own targets through this function, so that
# third-party code (GoogleTest macros) does not decide what we see.
function(vx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
