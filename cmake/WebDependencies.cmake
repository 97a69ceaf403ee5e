# The web build (Debian's emscripten, no ports): only header-only libraries from Debian, reached
# through a folder of links so that em++ never sees the host's /usr/include. SQLite, curl, SDL
# and libnotify have no place in a page: the web backend puts the browser behind their interfaces.
set(RUNGLE_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${RUNGLE_WEB_INCLUDE})
foreach(lib nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${RUNGLE_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()

add_library(rungle_deps INTERFACE)
target_include_directories(rungle_deps SYSTEM INTERFACE ${RUNGLE_WEB_INCLUDE})
target_compile_options(rungle_deps INTERFACE -fexceptions)
target_link_options(rungle_deps INTERFACE -fexceptions)
