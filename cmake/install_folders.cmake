# Run by the install before anything is put in place: adds each of FOLDERS (under the prefix and
# DESTDIR) that does not exist yet, and the folders above it that do not, to the list in RECORD,
# so that `make uninstall` removes them again when they are left empty. Folders that were there
# before the install are never listed.
set(created "")
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" created)
endif()
foreach(folder IN LISTS FOLDERS)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  cmake_path(SET path NORMALIZE "$ENV{DESTDIR}/${folder}")
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  while(NOT EXISTS "${path}")
    list(APPEND created "${path}")
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" lines)
file(WRITE "${RECORD}" "${lines}")
