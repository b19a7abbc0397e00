# Initial cache for the sanitizer build (`cmake -C cmake/asan-build.cmake`): the program and every
# test built with clang under AddressSanitizer and UndefinedBehaviorSanitizer. Undefined behaviour
# stops the run at its first report instead of carrying on. Clang's UBSan also checks float-to-integer
# conversions that overflow, and a float division by zero is checked too: the arithmetic is meant
# never to produce an infinity.
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "")
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(SANITIZER_FLAGS
    "-fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS "${SANITIZER_FLAGS}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "${SANITIZER_FLAGS}" CACHE STRING "")
