# 8051 programs in C, compiled with SDCC: the boards' demo programs, which
# the board simulator runs when given no program, and benchmark programs.
# Each folder builds the firmware that belongs to it.
find_program(SDCC sdcc REQUIRED)

# add_sdcc_program(NAME SOURCE DESTINATION [FLAGS flag...]): SOURCE.c ->
# DESTINATION/NAME.hex, built by target program_NAME, whose property HEX_FILE
# names the file. The linker's map goes beside it (NAME.map, property
# MAP_FILE): the programs label their listings with its symbols. FLAGS go to
# the compiler, so that one source can make several programs (-DMODE=1).
function(add_sdcc_program name source destination)
  cmake_parse_arguments(SDCC_PROGRAM "" "" "FLAGS" ${ARGN})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(hex ${destination}/${name}.hex)
  set(map ${destination}/${name}.map)
  # Compiled in its own folder: the map names the object file it linked, and
  # so names no build folder when it goes into the package.
  file(MAKE_DIRECTORY ${work})
  add_custom_command(
    OUTPUT ${hex} ${map}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
    COMMAND ${SDCC} -mmcs51 --std-c99 ${SDCC_PROGRAM_FLAGS} -o ${name}.ihx
            ${CMAKE_CURRENT_SOURCE_DIR}/${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${name}.ihx ${hex}
    COMMAND ${CMAKE_COMMAND} -E copy ${name}.map ${map}
    WORKING_DIRECTORY ${work}
    DEPENDS ${source}
    COMMENT "Compiling 8051 program ${name}")
  add_custom_target(program_${name} ALL DEPENDS ${hex})
  set_target_properties(program_${name} PROPERTIES HEX_FILE ${hex} MAP_FILE ${map})
endfunction()
