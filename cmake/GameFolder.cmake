# Assembles the program folder build/game: the data tree, the generated content and the folders
# the game writes into.
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${KORVEL_GAME_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyData.cmake
  COMMENT "Copying the data tree into the program folder"
  VERBATIM)

# The default player profile, written by the game's own profile code; a player's own is kept.
add_custom_target(game_profile ALL
  COMMAND mkprofile --if-missing ${KORVEL_GAME_DIR}
  DEPENDS mkprofile game_data
  COMMENT "Writing the default player profile"
  VERBATIM)

# The forms' fonts, copied from the system so that the program folder is complete on its own.
set(KORVEL_FONT_FOLDER /usr/share/fonts/truetype/dejavu)
set(KORVEL_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
set(KORVEL_FONT_COPIES "")
foreach(font IN LISTS KORVEL_FONTS)
  add_custom_command(
    OUTPUT ${KORVEL_GAME_DIR}/fonts/${font}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KORVEL_FONT_FOLDER}/${font} ${KORVEL_GAME_DIR}/fonts/${font}
    DEPENDS ${KORVEL_FONT_FOLDER}/${font}
    VERBATIM)
  list(APPEND KORVEL_FONT_COPIES ${KORVEL_GAME_DIR}/fonts/${font})
endforeach()
add_custom_target(game_fonts ALL DEPENDS ${KORVEL_FONT_COPIES})
