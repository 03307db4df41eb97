# `cmake --install` puts the program, its companion and its data together in one directory,
# <prefix>/lib/crayon-garden, adds a launcher on the PATH and a desktop entry with an icon. The
# program saves the printed page beside itself, so the default prefix is the user's own ~/.local.
include(GNUInstallDirs)
set(CG_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/crayon-garden)

install(TARGETS crayon-garden RUNTIME DESTINATION ${CG_INSTALL_DIR})
if(TARGET dovuvu)
  install(TARGETS dovuvu RUNTIME DESTINATION ${CG_INSTALL_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CG_INSTALL_DIR} PATTERN ".keep" EXCLUDE)
install(DIRECTORY DESTINATION ${CG_INSTALL_DIR}/MY_PICTURE)

configure_file(${CMAKE_SOURCE_DIR}/packaging/crayon-garden.in ${CMAKE_BINARY_DIR}/packaging/crayon-garden @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/crayon-garden DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry names the launcher by its absolute path, known only when installing.
install(CODE "
  set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(CMAKE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/crayon-garden.desktop.in\"
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/crayon-garden.desktop\" @ONLY)
")
install(FILES ${CMAKE_SOURCE_DIR}/data/DESIGN/ICON.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME crayon-garden.png)
