# The tests of a cross build that cannot run its programs directly: the stream-mode tests, the
# final screens compared with those of the build machine's program, and the program's number work
# compared with the x86-64 hardware's; all through tools/run-aarch64. HOST_PROGRAM and
# HOST_PROGRAM_CASES are the x86-64 build's sprocketmatic and program_cases_hardware.
set(HOST_PROGRAM "" CACHE FILEPATH "The x86-64 build's sprocketmatic")
set(HOST_PROGRAM_CASES "" CACHE FILEPATH "The x86-64 build's program_cases_hardware")

# NAME-emulated in the build directory: a script that runs the target under the emulator.
function(emulated_wrapper target)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/${target}-emulated
       CONTENT "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/tools/run-aarch64' '$<TARGET_FILE:${target}>' \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                        WORLD_EXECUTE)
endfunction()

emulated_wrapper(sprocketmatic)
add_test(NAME e2e.test_stream
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/test_stream.sh
                 ${CMAKE_BINARY_DIR}/sprocketmatic-emulated)
add_test(NAME e2e.same_final_screens_as_host
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/compare_final_screens.sh
                 ${CMAKE_BINARY_DIR}/sprocketmatic-emulated "${HOST_PROGRAM}")
set_tests_properties(e2e.test_stream e2e.same_final_screens_as_host
                     PROPERTIES TIMEOUT 600 LABELS e2e)

include(${PROJECT_SOURCE_DIR}/tests/differential/program_cases.cmake)
add_program_cases(program_cases)
emulated_wrapper(program_cases)
add_test(NAME differential.program_cases_as_on_x86_hardware
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/differential/compare_program_cases.sh
                 ${CMAKE_BINARY_DIR}/program_cases-emulated "${HOST_PROGRAM_CASES}" 20000 1)
set_tests_properties(differential.program_cases_as_on_x86_hardware PROPERTIES TIMEOUT 600)
