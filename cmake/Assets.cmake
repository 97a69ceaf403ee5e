# The game reads its assets from an "assets" folder beside the executable. The build copies the
# committed assets there and writes the fonts, cut to the glyphs the game draws, beside them
# (cmake/Fonts.cmake). The whole fonts go to fonts-full/ in the build tree, for the tests that
# compare the two.
include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
rungle_subset_fonts(rungle_fonts ${CMAKE_BINARY_DIR}/assets/fonts)
add_custom_target(rungle_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts-full
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RUNGLE_FONT_FILES} ${CMAKE_BINARY_DIR}/fonts-full/
  COMMENT "Packaging assets")
add_dependencies(rungle_assets rungle_fonts)
