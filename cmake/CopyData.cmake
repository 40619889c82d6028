# Copies the data tree into the program folder (run with cmake -P).
#   SRC  the data folder    DST  the program folder
# Files the player changes while playing (the settings and the profile) are copied only when the
# program folder has none yet, so a rebuild never throws away the player's settings.
set(PLAYER_FILES "config.cfg" "skripta/config.cfg")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*")
# Map sources are packed into .vks files by the map tool; the game reads only those.
list(FILTER files EXCLUDE REGEX "^mapy-src/")
foreach(f IN LISTS files)
  set(target "${DST}/${f}")
  list(FIND PLAYER_FILES "${f}" player_file)
  if(NOT player_file EQUAL -1)
    if(NOT EXISTS "${target}")
      configure_file("${SRC}/${f}" "${target}" COPYONLY)
    endif()
  elseif(NOT EXISTS "${target}" OR "${SRC}/${f}" IS_NEWER_THAN "${target}")
    configure_file("${SRC}/${f}" "${target}" COPYONLY)
  endif()
endforeach()
file(MAKE_DIRECTORY "${DST}/log" "${DST}/screenshots")
