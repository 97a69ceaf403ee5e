# Debian 12 packages only; scripts/deps.sh installs them.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Desktop notifications; only the SDL (desktop) backend links it.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)

find_path(STB_INCLUDE_DIR stb/stb_truetype.h REQUIRED)

add_library(rungle_deps INTERFACE)
target_include_directories(rungle_deps SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(rungle_deps INTERFACE Threads::Threads SQLite::SQLite3 nlohmann_json::nlohmann_json CURL::libcurl)
