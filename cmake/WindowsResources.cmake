# The Windows programs' resources besides the version record, for the window
# program and anything else built on the window:
#
#   pg_add_application_resources(<target>)
#       app/app.rc: the icon MAINICON, the manifest (resource type 24, id 1),
#       and the window's pictures as the icons PICTURE_PADLOCK, PICTURE_CYCLE,
#       PICTURE_CLIPBOARD and PICTURE_WARNING (window/pictures.rc)
#   pg_add_form_description(<target>)
#       window/form.rc: the raw data TFORM1, the bytes of window/TForm1.ui;
#       leave it out to build a program without the form description
#
# Each adds an .rc source to <target> (an executable, or an object library
# that reaches one). The icons are rendered from the drawings in
# window/pictures at build time with rsvg-convert and packed by icotool; they
# are build outputs in ${PG_WINDOWS_ICON_DIR}, which the installer also uses
# (mainicon.ico). Include this file from the top directory.
include_guard(GLOBAL)

find_program(PG_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PG_ICOTOOL icotool REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH _pg_source_root)
set(PG_WINDOWS_ICON_DIR "${PROJECT_BINARY_DIR}/windows-icons")

# Renders <drawing> at each size and packs the images into <name>.ico. Below
# 256 pixels the images are bitmaps with alpha and a mask, which every loader
# reads; at 256 a PNG, which the shell takes and which keeps the file small.
function(_pg_windows_icon name drawing)
  set(ico "${PG_WINDOWS_ICON_DIR}/${name}.ico")
  set(render)
  set(images)
  foreach(size IN LISTS ARGN)
    set(png "${PG_WINDOWS_ICON_DIR}/${name}-${size}.png")
    list(APPEND render COMMAND ${PG_RSVG_CONVERT} --width ${size} --height ${size}
         --format png --output "${png}" "${drawing}")
    if(size GREATER_EQUAL 256)
      list(APPEND images "--raw=${png}")
    else()
      list(APPEND images "${png}")
    endif()
  endforeach()
  add_custom_command(
    OUTPUT "${ico}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${PG_WINDOWS_ICON_DIR}"
    ${render}
    COMMAND ${PG_ICOTOOL} --create --output "${ico}" ${images}
    DEPENDS "${drawing}"
    COMMENT "Rendering the icon ${name}.ico (${ARGN})"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY PG_WINDOWS_ICONS "${ico}")
endfunction()

set(_pg_pictures "${_pg_source_root}/window/pictures")
# The program's icon for the shell, the task bar and the installer: the
# shell's sizes at 100 % to 200 %, 96 among them.
_pg_windows_icon(mainicon "${_pg_pictures}/padlock.svg" 16 20 24 32 40 48 64 96 256)
# The window's own icon: small and large at 96 dpi, which it always sees
# (the manifest says it is not DPI-aware), and Alt+Tab's.
_pg_windows_icon(padlock "${_pg_pictures}/padlock.svg" 16 32 48)
# The pictures at the sizes the form shows them.
_pg_windows_icon(cycle "${_pg_pictures}/cycle.svg" 30)
_pg_windows_icon(clipboard "${_pg_pictures}/clipboard.svg" 16)
_pg_windows_icon(warning "${_pg_pictures}/warning.svg" 20)
get_property(_pg_icons GLOBAL PROPERTY PG_WINDOWS_ICONS)
add_custom_target(pg_windows_icons DEPENDS ${_pg_icons})

function(pg_add_application_resources target)
  set(rc "${_pg_source_root}/app/app.rc")
  get_property(icons GLOBAL PROPERTY PG_WINDOWS_ICONS)
  set_source_files_properties("${rc}" TARGET_DIRECTORY ${target} PROPERTIES
    INCLUDE_DIRECTORIES "${_pg_source_root}/app;${_pg_source_root}/window;${PG_WINDOWS_ICON_DIR}"
    OBJECT_DEPENDS "${_pg_source_root}/app/password-generator.exe.manifest;${_pg_source_root}/window/pictures.rc;${icons}")
  target_sources(${target} PRIVATE "${rc}")
  add_dependencies(${target} pg_windows_icons)
endfunction()

function(pg_add_form_description target)
  set(rc "${_pg_source_root}/window/form.rc")
  set_source_files_properties("${rc}" TARGET_DIRECTORY ${target} PROPERTIES
    INCLUDE_DIRECTORIES "${_pg_source_root}/window"
    OBJECT_DEPENDS "${_pg_source_root}/window/TForm1.ui")
  target_sources(${target} PRIVATE "${rc}")
endfunction()
