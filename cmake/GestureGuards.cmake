# The desktops' gesture guards. GNOME Shell's (packaging/gnome-shell-extension): one body, guard.js, made
# into the two shapes GNOME has loaded extensions in, a script for GNOME 43 and 44 and a module
# for GNOME 45 and later. Both are made in the build folder (the end-to-end tests pick the one
# their shell wants); the one for this machine's GNOME is installed with the program, for the user
# under ~/.local or system-wide by the package. A build for another machine's GNOME names its
# shape with -DCG_GNOME_SHELL_EXTENSION=script or module.
set(CG_GUARD_UUID crayon-garden@crayon-garden)
set(CG_GUARD_SOURCE ${CMAKE_SOURCE_DIR}/packaging/gnome-shell-extension)
set(CG_GUARD_BUILD ${CMAKE_BINARY_DIR}/gnome-shell-extension)

set(CG_GNOME_SHELL_EXTENSION auto CACHE STRING "The GNOME Shell extension's shape: auto, script (GNOME 43, 44) or module (45 and later)")
set_property(CACHE CG_GNOME_SHELL_EXTENSION PROPERTY STRINGS auto script module)
set(shape ${CG_GNOME_SHELL_EXTENSION})
if(shape STREQUAL auto)
  # This machine's GNOME Shell decides; without one, its Debian release (12 has GNOME 43).
  set(shape module)
  find_program(CG_GNOME_SHELL gnome-shell)
  if(CG_GNOME_SHELL)
    execute_process(COMMAND ${CG_GNOME_SHELL} --version OUTPUT_VARIABLE version ERROR_QUIET)
    string(REGEX MATCH "[0-9]+" major "${version}")
  elseif(EXISTS /etc/debian_version)
    file(READ /etc/debian_version debian)
    string(REGEX MATCH "^[0-9]+" debian "${debian}")
    if(debian AND debian LESS 13)
      set(major 43)
    endif()
  endif()
  if(major AND major LESS 45)
    set(shape script)
  endif()
endif()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CG_GUARD_SOURCE}/guard.js ${CG_GUARD_SOURCE}/legacy.js.in ${CG_GUARD_SOURCE}/module.js.in ${CG_GUARD_SOURCE}/metadata.json.in)
file(READ ${CG_GUARD_SOURCE}/guard.js CG_GUARD_BODY)
foreach(each script module)
  if(each STREQUAL script)
    set(CG_GUARD_SHELL_VERSIONS "\"43\", \"44\"")
    set(template legacy.js.in)
  else()
    set(CG_GUARD_SHELL_VERSIONS "\"45\", \"46\", \"47\", \"48\", \"49\"")
    set(template module.js.in)
  endif()
  configure_file(${CG_GUARD_SOURCE}/${template} ${CG_GUARD_BUILD}/${each}/${CG_GUARD_UUID}/extension.js @ONLY)
  configure_file(${CG_GUARD_SOURCE}/metadata.json.in ${CG_GUARD_BUILD}/${each}/${CG_GUARD_UUID}/metadata.json @ONLY)
endforeach()
message(STATUS "GNOME Shell gesture guard: installed as a ${shape}")
install(DIRECTORY ${CG_GUARD_BUILD}/${shape}/${CG_GUARD_UUID} DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/extensions)

# KDE Plasma's counterpart, a KWin script (packaging/kwin-script): KWin runs it from its scripts
# folder without being told, so it is installed as it stands.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/kwin-script/crayon-garden-touch-guard DESTINATION ${CMAKE_INSTALL_DATADIR}/kwin/scripts)
