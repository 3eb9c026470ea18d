# Pictures from text sources: add_pixel_art turns .icon, .cursor and .draw
# files (formats: tools/artlib/grid.py and tools/artlib/drawing.py) into the
# .ico, .cur and .bmp files that a .rc file names.
#
#   add_pixel_art(BOARD_ART SOURCES
#     art/key-released.icon art/pointing-hand.cursor art/logo.draw
#     ${PROJECT_SOURCE_DIR}/widgets/art/led-lit.icon)
#   add_library(board SHARED board.cpp board.rc ${BOARD_ART})
#   target_include_directories(board PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
#
# and in board.rc:   2000 ICON "art/led-lit.ico"
#                    2007 CURSOR "art/pointing-hand.cur"
#                    2005 BITMAP "art/logo.bmp"
#
# Each source NAME.EXT becomes ${CMAKE_CURRENT_BINARY_DIR}/art/NAME.ico (or
# .cur, .bmp), listed in OUT_VAR, plus a review picture art/NAME.png. The .rc
# files of the calling folder are recompiled whenever a picture changes.

find_program(PIXELART_PYTHON NAMES python3 REQUIRED)
set(PIXELART_TOOL ${PROJECT_SOURCE_DIR}/tools/pixelart.py)
file(GLOB PIXELART_TOOL_FILES ${PROJECT_SOURCE_DIR}/tools/artlib/*.py)
set(PIXELART_OUTPUT_EXTENSION_.icon .ico)
set(PIXELART_OUTPUT_EXTENSION_.cursor .cur)
set(PIXELART_OUTPUT_EXTENSION_.draw .bmp)

function(add_pixel_art out_var)
  cmake_parse_arguments(ART "" "" "SOURCES" ${ARGN})
  if(NOT ART_SOURCES)
    message(FATAL_ERROR "add_pixel_art(${out_var}): no SOURCES given")
  endif()
  set(art_dir ${CMAKE_CURRENT_BINARY_DIR}/art)
  file(MAKE_DIRECTORY ${art_dir})
  set(outputs "")
  foreach(source ${ART_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME_WLE)
    get_filename_component(extension ${source} LAST_EXT)
    set(output_extension ${PIXELART_OUTPUT_EXTENSION_${extension}})
    if(NOT output_extension)
      message(FATAL_ERROR "add_pixel_art: ${source} is not a .icon, .cursor or .draw file")
    endif()
    set(output ${art_dir}/${name}${output_extension})
    if(output IN_LIST outputs)
      message(FATAL_ERROR "add_pixel_art: two sources make ${output}")
    endif()
    add_custom_command(
      OUTPUT ${output} ${art_dir}/${name}.png
      COMMAND ${PIXELART_PYTHON} ${PIXELART_TOOL} ${source} ${output} ${art_dir}/${name}.png
      DEPENDS ${source} ${PIXELART_TOOL} ${PIXELART_TOOL_FILES}
      COMMENT "Drawing art/${name}${output_extension}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  file(GLOB rc_files ${CMAKE_CURRENT_SOURCE_DIR}/*.rc)
  if(rc_files)
    set_property(SOURCE ${rc_files} APPEND PROPERTY OBJECT_DEPENDS ${outputs})
  endif()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()
