# Initial cache for the sanitizer build (`cmake -C cmake/asan-build.cmake`): the program and every
# test built with clang under AddressSanitizer and UndefinedBehaviorSanitizer. Undefined behaviour
# stops the run at its first report instead of carrying on. Clang's UBSan also checks
# float-to-integer conversions that overflow. (A float division by zero is checked in the fuzz
# build, which runs only the program's code: the differential tests here divide the hardware's
# numbers by zero on purpose.)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "")
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(SANITIZER_FLAGS
    "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS "${SANITIZER_FLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "${SANITIZER_FLAGS}" CACHE STRING "")
