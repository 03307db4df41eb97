# `cmake --install` puts the program, its companion and its data together in one directory,
# <prefix>/lib/crayon-garden, adds a launcher on the PATH, a desktop entry with its icons, the
# software-centre description, a manual page and the kiosk session. The default prefix is the
# user's own ~/.local, where the printed page is saved beside the program; under a read-only
# prefix it goes to the user's data folder instead (scripts/package.sh makes the /usr package).
include(GNUInstallDirs)
# A private folder of the program: the same under every prefix, never Debian's multiarch libdir.
set(CG_INSTALL_DIR lib/crayon-garden)

install(TARGETS crayon-garden RUNTIME DESTINATION ${CG_INSTALL_DIR})
if(TARGET dovuvu)
  install(TARGETS dovuvu RUNTIME DESTINATION ${CG_INSTALL_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CG_INSTALL_DIR} PATTERN ".keep" EXCLUDE)
install(DIRECTORY DESTINATION ${CG_INSTALL_DIR}/MY_PICTURE)

configure_file(${CMAKE_SOURCE_DIR}/packaging/crayon-garden.in ${CMAKE_BINARY_DIR}/packaging/crayon-garden @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/crayon-garden DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry and the kiosk session name the launcher by its absolute path, known only
# when installing; their translated templates come from cmake/Translations.cmake.
foreach(entry applications/crayon-garden.desktop wayland-sessions/crayon-garden-kiosk.desktop)
  get_filename_component(name ${entry} NAME)
  install(CODE "
    set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(CMAKE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    configure_file(\"${CMAKE_BINARY_DIR}/packaging/translated/${name}.in\"
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/${entry}\" @ONLY)
  ")
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/translated/org.crayongarden.CrayonGarden.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/crayon-garden.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The settings for grown-ups, every one commented out: an example to copy to
# ~/.config/crayon-garden/settings.ini (the package installs it as /etc/crayon-garden/settings.ini).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/settings.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/crayon-garden RENAME settings.ini.example)
