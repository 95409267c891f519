# What `cmake --install` puts where, laid out as a Debian program, and the .deb that CPack makes of it.

include(GNUInstallDirs)

# The icon is drawn at build time by the board's own drawing code, from the sample puzzle's cages.
add_executable(make_icon packaging/MakeIcon.cpp)
target_compile_options(make_icon PRIVATE ${KS_WARNINGS})
target_link_libraries(make_icon PRIVATE ks_io ks_solve ks_display)
set(KS_ICON ${CMAKE_BINARY_DIR}/killer-sudoku.png)
add_custom_command(OUTPUT ${KS_ICON}
  COMMAND make_icon ${CMAKE_SOURCE_DIR}/puzzles/sample.txt ${KS_ICON}
  DEPENDS make_icon ${CMAKE_SOURCE_DIR}/puzzles/sample.txt
  COMMENT "Drawing the icon")
add_custom_target(icon ALL DEPENDS ${KS_ICON})

file(GLOB KS_SAMPLE_PUZZLES CONFIGURE_DEPENDS puzzles/*.txt puzzles/*.sol)

# Debian keeps manual pages and changelogs compressed, with gzip -9 and no time stamp (-n), so that two builds
# of one source give the same package.
function(ks_gzipped source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()
set(KS_MAN_PAGE_GZ ${CMAKE_BINARY_DIR}/killer-sudoku.6.gz)
set(KS_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
ks_gzipped(${CMAKE_SOURCE_DIR}/packaging/killer-sudoku.6 ${KS_MAN_PAGE_GZ})
ks_gzipped(${CMAKE_SOURCE_DIR}/packaging/changelog ${KS_CHANGELOG_GZ})
add_custom_target(gzipped_docs ALL DEPENDS ${KS_MAN_PAGE_GZ} ${KS_CHANGELOG_GZ})

# A game's program lives in games/, as Debian's policy asks of the games section (and as its other puzzle
# programs do); /usr/games and /usr/local/games are on every Debian user's PATH.
set(KS_INSTALL_GAMESDIR games)
install(TARGETS killer-sudoku RUNTIME DESTINATION ${KS_INSTALL_GAMESDIR})
install(FILES ${KS_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${KS_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/killer-sudoku)
install(FILES ${KS_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${KS_SAMPLE_PUZZLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/killer-sudoku/puzzles)
# The launcher starts in the folder of the samples, so that the file-name prompt opens them by name. That
# folder is known only when installing (cmake --install --prefix, or CPack's /usr), so the entry is written
# then.
install(CODE "
  set(KS_PUZZLE_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/killer-sudoku/puzzles\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/killer-sudoku.desktop.in\"
    \"${CMAKE_BINARY_DIR}/install-desktop/killer-sudoku.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/install-desktop/killer-sudoku.desktop\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME killer-sudoku)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solving assistant for killer sudoku")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Load a killer sudoku (a 9 x 9 grid cut into cages with sums) and the
program applies human-style deductions until a whole pass removes nothing,
showing the open candidates, the cages and the placed digits. Fourteen
techniques switch on and off by hot keys; after every key the puzzle is
solved again. Runs in a window or headless for scripts.")
set(CPACK_PACKAGE_CONTACT "killer-sudoku maintainers <maintainers@users.noreply.c-seed-70977491.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # killer-sudoku_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # Depends: from the libraries the binary links (dpkg-shlibdeps)
# Installed through DESTDIR, so that the install step sees the real prefix (/usr) that the launcher names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
