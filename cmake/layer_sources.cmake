# The layers of the program, one way down: app -> screens -> console -> numbers; app and screens ->
# gearing -> numbers; platform -> console; the browser's rules (web) -> app and platform; app,
# platform and web -> text. Every source file is listed in its layer; a new file goes into the list
# of the folder it lives in. Both the native build (CMakeLists.txt) and the browser build
# (web/CMakeLists.txt) include this file; the terminal layer, the native build's alone, is in
# CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The number conventions, the extended precision, powers of ten, decimal digits, and reading a typed
# number: pure arithmetic and text, nothing of ours below.
sprocket_layer(sprocket_numbers numbers SOURCES
  decimal_digits.cpp
  extended.cpp
  number_parse.cpp
  number_scan.cpp
  power_of_ten.cpp)

# The text screen, the console operations, line input, numeric fields and templates.
# Platform (console/platform.h) is its port, implemented in platform/.
sprocket_layer(sprocket_console console LINKS sprocket_numbers SOURCES
  console.cpp
  field_format.cpp
  line_editor.cpp
  line_input.cpp
  template.cpp
  text_answer.cpp)

# The record, the speed factors and the gearing rules: pure calculation, drawing nothing, called by
# the screens and by the command line's data subcommands alike.
sprocket_layer(sprocket_gearing gearing LINKS sprocket_numbers SOURCES
  answerable.cpp
  gearing.cpp)

# Every screen of the program and the run's context (Program).
sprocket_layer(sprocket_screens screens LINKS sprocket_gearing sprocket_console SOURCES
  info_pages.cpp
  main_screen.cpp
  missing_value_solver.cpp
  page_end.cpp
  ratio_chart.cpp
  speed_table.cpp
  table_page.cpp
  table_row.cpp
  unit_question.cpp
  value_entry.cpp)

# Text helpers of no one layer: UTF-8, a text as a JSON string, outside bytes made safe for a
# terminal. Nothing of ours below.
sprocket_layer(sprocket_text text SOURCES
  json_string.cpp
  printable_text.cpp)

# The stream platform, and what the terminal shares with it (key decoders, code page 437, colours,
# the final screen).
sprocket_layer(sprocket_platform platform LINKS sprocket_console sprocket_text SOURCES
  colour_mapping.cpp
  cp437.cpp
  final_screen.cpp
  key_code_decoder.cpp
  key_decoding.cpp
  stream_decoder.cpp
  stream_platform.cpp
  window_view.cpp)

# StartUp, the menu loop and the run functions; the entry point is the executable's own.
sprocket_layer(sprocket_app app LINKS sprocket_screens sprocket_gearing sprocket_platform sprocket_console
  sprocket_text SOURCES
  command_line.cpp
  data_command.cpp
  data_formats.cpp
  data_help.cpp
  data_options.cpp
  data_print.cpp
  data_svg.cpp
  menu_keys.cpp
  menu_loop.cpp
  run.cpp
  start_up.cpp)
# app/version.h, made from the project's version, in a folder of the build's own.
configure_file(${PROJECT_SOURCE_DIR}/app/version.h.in ${PROJECT_BINARY_DIR}/generated/app/version.h
               @ONLY)
target_include_directories(sprocket_app PUBLIC ${PROJECT_BINARY_DIR}/generated)

# What the page needs beyond the program, in plain C++ so that it is tested natively; the touch
# keys read the menu's keys (app) and the unit answers (screens).
sprocket_layer(sprocket_browser web LINKS sprocket_app sprocket_platform sprocket_text SOURCES
  browser_keys.cpp
  places_json.cpp
  row_markup.cpp
  touch_keys.cpp)
