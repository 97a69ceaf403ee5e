# The game reads its assets from an "assets" folder beside the executable. The build copies the
# committed assets there and packages the fonts from Debian's font packages with them.
set(RUNGLE_FONT_FILES
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf
  /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
foreach(font ${RUNGLE_FONT_FILES})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "font ${font} is missing: run scripts/deps.sh (fonts-quicksand, fonts-material-design-icons-iconfont)")
  endif()
endforeach()
add_custom_target(rungle_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RUNGLE_FONT_FILES} ${CMAKE_BINARY_DIR}/assets/fonts/
  COMMENT "Packaging assets and fonts")
