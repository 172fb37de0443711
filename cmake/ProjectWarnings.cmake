# The project's own code builds with all the usual warnings; third-party
# headers come in as system includes and stay out of them. Developers and CI
# turn warnings into errors; a plain build leaves them warnings, so that the
# next compiler's new warnings never stop someone building a release.
function(pg_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                         $<$<BOOL:${PG_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
