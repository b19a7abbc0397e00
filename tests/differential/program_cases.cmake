# add_program_cases(TARGET [SOURCE...]): program_cases.cpp, the program's number work on generated
# cases, as TARGET, with any further sources linked ahead of the libraries. Every value handed to
# the formatter is seen through a wrapped FormatField (GNU ld).
function(add_program_cases target)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/tests/differential/program_cases.cpp ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE sprocket_test_support)
  target_link_options(${target} PRIVATE -Wl,--wrap=_Z11FormatFieldB5cxx11f12NumericField)
endfunction()
