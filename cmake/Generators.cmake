# korvel_add_generator: runs a content generator into the program folder as part of the build,
# again only when the generator (or anything else it is said to depend on) changes. A stamp file
# stands for the generator's output, since a generator writes more files than a rule could list.
#
#   korvel_add_generator(TARGET <custom target> COMMAND <generator executable target>
#                        [ARGS <argument>...] [DEPENDS <file or target>...]
#                        [COMMENT <text>] [STAMP <variable>])
#
# TARGET is built by default. STAMP names a variable that receives the stamp file's path, for rules
# that must run again whenever the generator has.
function(korvel_add_generator)
  cmake_parse_arguments(PARSE_ARGV 0 GEN "" "TARGET;COMMAND;COMMENT;STAMP" "ARGS;DEPENDS")
  if(NOT GEN_TARGET OR NOT GEN_COMMAND)
    message(FATAL_ERROR "korvel_add_generator: TARGET and COMMAND are required")
  endif()
  if(GEN_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "korvel_add_generator: unknown arguments: ${GEN_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT GEN_COMMENT)
    set(GEN_COMMENT "Running ${GEN_COMMAND}")
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${GEN_TARGET}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${GEN_COMMAND} ${GEN_ARGS}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${GEN_COMMAND} ${GEN_DEPENDS}
    COMMENT "${GEN_COMMENT}"
    VERBATIM)
  add_custom_target(${GEN_TARGET} ALL DEPENDS ${stamp})
  if(GEN_STAMP)
    set(${GEN_STAMP} ${stamp} PARENT_SCOPE)
  endif()
endfunction()
