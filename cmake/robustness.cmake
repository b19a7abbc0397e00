# The key-storm soak in every build; the fuzz targets in the fuzz build (cmake/fuzz-build.cmake).
# The sanitizer build is the ordinary one configured with cmake/asan-build.cmake.
option(FUZZING "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

add_executable(key_storm soak/key_storm.cpp)
target_link_libraries(key_storm PRIVATE sprocket_core)
# soak/ stands outside the layers: it reaches them from the source root.
target_include_directories(key_storm PRIVATE ${PROJECT_SOURCE_DIR})
set_target_properties(key_storm PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(FUZZING)
  add_subdirectory(fuzz)
endif()
