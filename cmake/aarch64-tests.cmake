# The tests of a cross build that cannot run the program directly: the stream-mode tests, and the
# final screens compared with those of the build machine's program (HOST_PROGRAM, the x86-64
# build), both through tools/run-aarch64.
set(HOST_PROGRAM "" CACHE FILEPATH "The build machine's sprocketmatic, to compare final screens with")

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/sprocketmatic-emulated
     CONTENT "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/tools/run-aarch64' '$<TARGET_FILE:sprocketmatic>' \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)

add_test(NAME e2e.test_stream
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/test_stream.sh
                 ${CMAKE_BINARY_DIR}/sprocketmatic-emulated)
add_test(NAME e2e.same_final_screens_as_host
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/e2e/compare_final_screens.sh
                 ${CMAKE_BINARY_DIR}/sprocketmatic-emulated "${HOST_PROGRAM}")
set_tests_properties(e2e.test_stream e2e.same_final_screens_as_host
                     PROPERTIES TIMEOUT 600 LABELS e2e)
