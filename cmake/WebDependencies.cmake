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

# How C++ exceptions are built. -fwasm-exceptions uses WebAssembly's own (Chrome 95, Safari 15.2,
# Firefox 100 and node 17 on); -fexceptions, emscripten's JavaScript-based way, reaches older
# browsers but wraps every call that may throw in a round trip through JavaScript: measured in
# a level, a drawn frame took 1.0 ms with it and 0.45 ms without, and the wasm was 401 KB
# gzipped against 376 KB.
set(RUNGLE_WEB_EXCEPTIONS -fwasm-exceptions CACHE STRING "-fwasm-exceptions or -fexceptions")

add_library(rungle_deps INTERFACE)
target_include_directories(rungle_deps SYSTEM INTERFACE ${RUNGLE_WEB_INCLUDE})
target_compile_options(rungle_deps INTERFACE ${RUNGLE_WEB_EXCEPTIONS})
target_link_options(rungle_deps INTERFACE ${RUNGLE_WEB_EXCEPTIONS})
