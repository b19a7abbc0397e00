# Initial cache for the fuzz build (`cmake -C cmake/fuzz-build.cmake`): the program's code with
# libFuzzer's coverage and the sanitizers, and the fuzz targets of fuzz/. Tests and benchmarks are
# not built here.
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "")
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(FUZZING ON CACHE BOOL "")
set(BUILD_TESTING OFF CACHE BOOL "")
set(SANITIZER_FLAGS
    "-fsanitize=fuzzer-no-link,address,undefined,float-divide-by-zero -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS "${SANITIZER_FLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-fsanitize=address,undefined,float-divide-by-zero" CACHE STRING "")
