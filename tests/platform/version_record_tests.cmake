# The version record's tests run inside platform_tests, which carries a record
# of its own with other values than the program's, and read two small
# executables: one with the program's record, one without any.
include(${PROJECT_SOURCE_DIR}/cmake/VersionRecord.cmake)

add_executable(version_record_fixture version_record_fixture.cpp)
pg_add_version_record(version_record_fixture)
# What `cmake --install --strip` does to the program.
add_custom_command(TARGET version_record_fixture POST_BUILD
  COMMAND ${CMAKE_STRIP} -o $<TARGET_FILE:version_record_fixture>.stripped
          $<TARGET_FILE:version_record_fixture>
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/version_record_fixture.stripped
  VERBATIM)
add_executable(version_record_fixture_without version_record_fixture.cpp)

target_sources(platform_tests PRIVATE version_record_test.cpp)
if(NOT WIN32)
  target_sources(platform_tests PRIVATE version_record_elf_test.cpp)
endif()
target_link_libraries(platform_tests PRIVATE pg_version_record_writer)
add_dependencies(platform_tests version_record_fixture version_record_fixture_without)
target_compile_definitions(platform_tests PRIVATE
  PG_RECORD_FIXTURE="$<TARGET_FILE:version_record_fixture>"
  PG_RECORD_FIXTURE_STRIPPED="$<TARGET_FILE:version_record_fixture>.stripped"
  PG_NO_RECORD_FIXTURE="$<TARGET_FILE:version_record_fixture_without>")
pg_add_version_record(platform_tests
  FILE_VERSION 10.2.0.15
  FILE_VERSION_STRING "10.2.0.15 (tests)"
  PRODUCT_VERSION 1.2.3.4
  COMPANY_NAME "Tests of Quorvane")
