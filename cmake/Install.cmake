# `cmake --install` lays the game out the way the path resolution recognises as installed: the
# programs in bin/, the data tree in share/korvel/, plus the desktop entry, the AppStream metainfo
# and the icons. Included last, so that every program target already exists.

set(KORVEL_INSTALL_DATA_DIR share/korvel)
set(KORVEL_DEFAULTS_DIR ${CMAKE_BINARY_DIR}/defaults)

# Every program the build makes that exists in this tree.
foreach(program korvel launcher setup)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()

# The data tree, taken from the program folder, where the generators have put their part of it.
# The folders the game writes into are the player's own once installed, and so are the settings
# and the profile: the program folder's copies may already hold a developer's changes, so the
# shipped defaults come from the data tree and from a profile written afresh below.
install(DIRECTORY ${KORVEL_GAME_DIR}/ DESTINATION ${KORVEL_INSTALL_DATA_DIR}
  PATTERN korvel EXCLUDE
  PATTERN launcher EXCLUDE
  PATTERN setup EXCLUDE
  PATTERN log EXCLUDE
  PATTERN screenshots EXCLUDE
  PATTERN config.cfg EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/config.cfg DESTINATION ${KORVEL_INSTALL_DATA_DIR})
install(FILES ${KORVEL_DEFAULTS_DIR}/skripta/config.cfg DESTINATION ${KORVEL_INSTALL_DATA_DIR}/skripta)
korvel_add_generator(
  TARGET default_profile
  COMMAND mkprofile
  ARGS ${KORVEL_DEFAULTS_DIR}
  COMMENT "Writing the player profile a new player starts with")

# The desktop entry, the software-centre entry and the icons, all named by the application id.
string(TIMESTAMP KORVEL_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/korvel.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${KORVEL_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/korvel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KORVEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KORVEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${KORVEL_ICON_DIR}/ DESTINATION share/icons/hicolor)
