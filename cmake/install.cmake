# Installing and packaging: `make install` (PREFIX, DESTDIR), `make uninstall`, and `make package`,
# which builds the Debian package with CPack.
include(GNUInstallDirs)

# The version for scripts that name the package ($(BUILD)/version, read by .ci/run).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/version CONTENT "@PROJECT_VERSION@\n" @ONLY)

# Before anything is put in place, the folders the install is about to create are listed in
# install_folders.txt, for `make uninstall` (the package, which installs components, skips this).
set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions ${CMAKE_INSTALL_DOCDIR}/doc
    ${CMAKE_INSTALL_MANDIR}/man1)
install(CODE "set(FOLDERS \"${install_folders}\")
  set(RECORD \"${CMAKE_BINARY_DIR}/install_folders.txt\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_folders.cmake\")")

# What `make install` puts in place: the program, its manual, the README with the chart it shows
# (at the path its link names), a desktop entry, the bash completion (where bash-completion looks
# for it on demand).
install(TARGETS sprocketmatic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES packaging/bash-completion/sprocketmatic
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT program)
install(FILES packaging/sprocketmatic.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
install(FILES doc/speed-table.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc COMPONENT program)
install(FILES doc/sprocketmatic.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manual)

# The package carries the manual and the changelog compressed, as Debian wants them, and the
# copyright file; a plain install does not.
set(debian_dir ${CMAKE_BINARY_DIR}/debian-files)
add_custom_command(
  OUTPUT ${debian_dir}/sprocketmatic.1.gz ${debian_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_dir}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/doc/sprocketmatic.1 > ${debian_dir}/sprocketmatic.1.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${debian_dir}/changelog.gz
  DEPENDS doc/sprocketmatic.1 packaging/changelog
  VERBATIM)
add_custom_target(debian_files ALL
                  DEPENDS ${debian_dir}/sprocketmatic.1.gz ${debian_dir}/changelog.gz)
install(FILES ${debian_dir}/sprocketmatic.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_dir}/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

# The changelog's latest entry is the version being built.
if(BUILD_TESTING)
  add_test(NAME packaging.changelog_names_the_version
           COMMAND bash -c "[[ $(head -n 1 \"$1\") == \"sprocketmatic ($2) \"* ]]" changelog
                   ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_VERSION})
endif()

# `make uninstall`: removes what the last install listed in install_manifest.txt, then the
# folders listed in install_folders.txt that are left empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${CMAKE_BINARY_DIR}/install_folders.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sprocketmatic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR TORQUEWRIGHT)
set(CPACK_PACKAGE_CONTACT "Morgan Torquewright <morgan@torquewright.example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without bash-completion the installed completion never loads.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.torquewright.example.com/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gearing calculator for go-kart racers")
# CPack puts the summary on the Description line and indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A full-screen terminal program for the track: enter four of top kart speed,
peak engine speed, tire circumference, driver and driven sprocket teeth, in
metric or imperial units, and it calculates the fifth, keeps the gear ratio
and the rollout up to date, and shows an engine speed table and a gear ratio
chart around the current setup. Every number is rounded and printed the same
way each time. With standard input redirected it runs from a script and
writes its final screen to standard output.")
include(CPack)
