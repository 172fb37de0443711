# Warnings are errors in the project's own code; third-party headers come in
# as system includes and stay out of it.
function(pg_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
