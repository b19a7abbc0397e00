# One static library per layer. A layer sees its own folder and the folders of the layers it links,
# and nothing else: the source root is never an include directory. Each folder is offered through a
# directory of its own in the build tree (build/layers/<folder>/<folder> links to the folder), so
# an #include that runs back up a layer finds no file and fails to build.
function(sprocket_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "SOURCES;LINKS")
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  get_filename_component(parent ${view}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${view}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  list(TRANSFORM LAYER_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  add_library(${target} STATIC ${LAYER_SOURCES})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()

# Curses is seen by platform/terminal/ alone: its macros clash with ordinary names. Every target
# finds these stand-ins before the system's headers, and each one stops the build unless the
# target is the terminal layer (CURSES_LAYER defined), for which it passes the real header on.
set(no_curses ${PROJECT_BINARY_DIR}/no-curses)
foreach(header curses.h ncurses.h term.h termcap.h unctrl.h panel.h menu.h form.h
               ncursesw/curses.h ncursesw/ncurses.h ncursesw/term.h ncursesw/termcap.h
               ncursesw/unctrl.h ncursesw/panel.h ncursesw/menu.h ncursesw/form.h)
  file(CONFIGURE OUTPUT ${no_curses}/${header} CONTENT "#pragma once
#ifndef CURSES_LAYER
#error \"curses headers are included in platform/terminal/ only\"
#else
#pragma GCC system_header
#include_next <${header}>
#endif
")
endforeach()
include_directories(BEFORE ${no_curses})
