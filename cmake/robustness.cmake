# The key-storm soak in every build; the fuzz targets, as libFuzzer binaries in the fuzz build
# (cmake/fuzz-build.cmake) and as replays of their corpora everywhere else.
# The sanitizer build is the ordinary one configured with cmake/asan-build.cmake.
option(FUZZING "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

add_executable(key_storm soak/key_storm.cpp)
target_link_libraries(key_storm PRIVATE sprocket_test_support)
# soak/ stands outside the layers: it reaches them from the source root.
target_include_directories(key_storm PRIVATE ${PROJECT_SOURCE_DIR})
set_target_properties(key_storm PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_subdirectory(fuzz)

# Warnings that find nothing today, for every target of the build (those of later sections too), so
# that they stay that way. Left out, with their reason: -Wfloat-equal (the rules compare exactly
# with zero), -Wdouble-promotion (every formula widens singles to extended on purpose),
# -Wsign-conversion (indexes and sizes mix freely; clang counts it in -Wconversion), -Wlogical-op
# (EAGAIN || EWOULDBLOCK is the portable test).
set(ROBUSTNESS_WARNINGS
  -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wcast-qual -Woverloaded-virtual
  -Wpedantic -Wconversion -Wno-sign-conversion -Wformat=2 -Wimplicit-fallthrough
  -Wmisleading-indentation -Wextra-semi
  -Wmissing-declarations -Wredundant-decls -Wundef -Wzero-as-null-pointer-constant
  -Wsuggest-override
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond> $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-branches>
  $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>)

function(robustness_warnings_everywhere directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE ${ROBUSTNESS_WARNINGS})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    robustness_warnings_everywhere(${subdirectory})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL robustness_warnings_everywhere
               ${PROJECT_SOURCE_DIR})
