# The game's fonts, cut to the glyphs it draws (tools/subset_fonts.py, fontTools' subsetter from
# Debian's python3-fonttools). Any build tree can use it, native or web:
#
#   include(cmake/Fonts.cmake)
#   rungle_subset_fonts(rungle_fonts ${CMAKE_BINARY_DIR}/assets/fonts)
#
# The fonts come from Debian's font packages; the cut keeps their file names.
include_guard(GLOBAL)

set(RUNGLE_TEXT_FONTS
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf)
set(RUNGLE_ICON_FONTS
  /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
set(RUNGLE_FONT_FILES ${RUNGLE_TEXT_FONTS} ${RUNGLE_ICON_FONTS})
foreach(font ${RUNGLE_FONT_FILES})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "font ${font} is missing: run scripts/deps.sh (fonts-quicksand, fonts-material-design-icons-iconfont)")
  endif()
endforeach()

# Debian's python3 first: python3-fonttools installs there, a python3 earlier on PATH may lack it.
# A host tool: never searched for in a cross build's root (the web build's toolchain sets one).
find_program(RUNGLE_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(RUNGLE_PYTHON3 NAMES python3 NO_CMAKE_FIND_ROOT_PATH)
execute_process(COMMAND ${RUNGLE_PYTHON3} -c "import fontTools.subset"
  RESULT_VARIABLE rungle_fonttools_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rungle_fonttools_rc EQUAL 0)
  message(FATAL_ERROR "${RUNGLE_PYTHON3} cannot import fontTools: run scripts/deps.sh (python3-fonttools)")
endif()

# The tool's arguments naming the fonts, shared by the cut and the check.
set(RUNGLE_SUBSET_FONT_ARGS --sources ${CMAKE_SOURCE_DIR})
foreach(font ${RUNGLE_TEXT_FONTS})
  list(APPEND RUNGLE_SUBSET_FONT_ARGS --text ${font})
endforeach()
foreach(font ${RUNGLE_ICON_FONTS})
  list(APPEND RUNGLE_SUBSET_FONT_ARGS --icons ${font})
endforeach()

# The tool scans the game's sources for the code points they use (icons, non-ASCII text), so
# the cut is redone whenever a source changes or a file is added (about a tenth of a second).
set(RUNGLE_FONT_SCAN_SOURCES)
foreach(dir platform app screens presentation flow data puzzle services)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND RUNGLE_FONT_SCAN_SOURCES ${dir_sources})
endforeach()

# rungle_subset_fonts(<target> <output dir>): a target that writes the cut fonts into <output dir>.
function(rungle_subset_fonts target out_dir)
  set(outputs)
  foreach(font ${RUNGLE_FONT_FILES})
    get_filename_component(name ${font} NAME)
    list(APPEND outputs ${out_dir}/${name})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${RUNGLE_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py ${RUNGLE_SUBSET_FONT_ARGS} --out ${out_dir}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py ${RUNGLE_FONT_FILES} ${RUNGLE_FONT_SCAN_SOURCES}
    COMMENT "Cutting the fonts to the glyphs the game draws"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
