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
