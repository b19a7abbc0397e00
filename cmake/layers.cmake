# One static library per layer. A layer sees its own folder and the folders of the layers it links,
# and nothing else: the source root is never an include directory. Each folder is offered through a
# directory of its own in the build tree (build/layers/<folder>/<folder> links to the folder), so
# an #include that runs back up a layer finds no file and fails to build.
function(sprocket_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "SOURCES;LINKS")
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(REMOVE ${view}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  list(TRANSFORM LAYER_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
  add_library(${target} STATIC ${LAYER_SOURCES})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()
