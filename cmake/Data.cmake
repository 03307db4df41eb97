# Lays out beside the program what it expects beside itself. The delivered pictures, sounds and
# music are made by tools/assets and committed under data/; the build only copies them.
file(GLOB_RECURSE CG_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(CG_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
add_custom_command(
  OUTPUT ${CG_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CG_BIN_DIR}/MY_PICTURE
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CG_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CG_DATA_STAMP}
  DEPENDS ${CG_DATA_FILES}
  COMMENT "Laying out the pictures, sounds and music beside the program")
add_custom_target(crayon_data ALL DEPENDS ${CG_DATA_STAMP})
