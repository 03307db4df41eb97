# The program's words in other languages: each po/<language>.po is compiled into a catalogue,
# laid out beside the program in bin/locale/<language>/LC_MESSAGES/crayon-garden.mo (where the
# program looks first) and installed where gettext looks, <prefix>/share/locale. The same files
# translate the desktop entry, the kiosk session and the software-centre description. A new
# language is one new .po file: the build finds it.
include(GNUInstallDirs)
find_program(CG_MSGFMT msgfmt)
if(NOT CG_MSGFMT)
  message(FATAL_ERROR "needs msgfmt (the gettext package; scripts/setup.sh installs it)")
endif()
set(CG_METAINFO_ITS /usr/share/gettext/its/metainfo.its)
if(NOT EXISTS ${CG_METAINFO_ITS})
  message(FATAL_ERROR "needs ${CG_METAINFO_ITS} (the appstream package; scripts/setup.sh installs it)")
endif()

file(GLOB CG_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(CG_PO_DIR ${CMAKE_BINARY_DIR}/po)
set(CG_LINGUAS "")
set(CG_CATALOGUES "")
foreach(po ${CG_PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  list(APPEND CG_LINGUAS ${language})
  set(mo ${CG_BIN_DIR}/locale/${language}/LC_MESSAGES/crayon-garden.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CG_BIN_DIR}/locale/${language}/LC_MESSAGES
    COMMAND ${CG_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    VERBATIM)
  list(APPEND CG_CATALOGUES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  # msgfmt's bulk mode reads the languages from a folder with a LINGUAS file.
  configure_file(${po} ${CG_PO_DIR}/${language}.po COPYONLY)
endforeach()
list(JOIN CG_LINGUAS "\n" CG_LINGUAS_TEXT)
file(WRITE ${CG_PO_DIR}/LINGUAS "${CG_LINGUAS_TEXT}\n")

# The desktop files stay templates (the launcher's path is known only when installing), now
# with every language's name and comment in them.
set(CG_TRANSLATED_DIR ${CMAKE_BINARY_DIR}/packaging/translated)
set(CG_TRANSLATED "")
foreach(name crayon-garden.desktop.in crayon-garden-kiosk.desktop.in)
  add_custom_command(
    OUTPUT ${CG_TRANSLATED_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CG_TRANSLATED_DIR}
    COMMAND ${CG_MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/packaging/${name} -d ${CG_PO_DIR} -o ${CG_TRANSLATED_DIR}/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${name} ${CG_PO_FILES}
    VERBATIM)
  list(APPEND CG_TRANSLATED ${CG_TRANSLATED_DIR}/${name})
endforeach()
set(CG_METAINFO org.crayongarden.CrayonGarden.metainfo.xml)
add_custom_command(
  OUTPUT ${CG_TRANSLATED_DIR}/${CG_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CG_TRANSLATED_DIR}
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=/usr/share/gettext
          ${CG_MSGFMT} --xml --template=${CMAKE_SOURCE_DIR}/packaging/${CG_METAINFO} -d ${CG_PO_DIR} -o ${CG_TRANSLATED_DIR}/${CG_METAINFO}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${CG_METAINFO} ${CG_PO_FILES}
  VERBATIM)
list(APPEND CG_TRANSLATED ${CG_TRANSLATED_DIR}/${CG_METAINFO})
add_custom_target(crayon_translations ALL DEPENDS ${CG_CATALOGUES} ${CG_TRANSLATED})
