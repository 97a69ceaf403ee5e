# The web build: the same game compiled by em++ for the browser (target rungle, a page's
# rungle.js/.wasm/.data) and for node (target rungle_node, the headless driver that runs the
# end-to-end scripts on the real file system). Included by the top CMakeLists under EMSCRIPTEN.

# What a page cannot do is left out of the core; platform/backends/web/ implements the same
# headers with the browser's storage, fetch and clocks.
set(RUNGLE_NATIVE_ONLY
  platform/Prefs.cpp
  platform/net/HttpRequest.cpp
  platform/net/Ping.cpp
  platform/net/Reachability.cpp
  platform/services/AnalyticsReport.cpp
  platform/services/AnalyticsService.cpp
  platform/services/HttpClient.cpp
  platform/services/WorkerThread.cpp)
foreach(file ${RUNGLE_NATIVE_ONLY})
  list(REMOVE_ITEM RUNGLE_CORE_SOURCES ${CMAKE_SOURCE_DIR}/${file})
endforeach()
file(GLOB RUNGLE_WEB_SOURCES CONFIGURE_DEPENDS platform/backends/web/*.cpp)

add_library(rungle_core STATIC ${RUNGLE_CORE_SOURCES} ${RUNGLE_WEB_SOURCES})
target_include_directories(rungle_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(rungle_core PUBLIC rungle_warnings rungle_deps)
target_compile_definitions(rungle_core PUBLIC RUNGLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# GCC's coroutine spelling is deprecated in clang 14; the code is the same either way.
target_compile_options(rungle_core PUBLIC -Wno-deprecated-experimental-coroutine)
configure_file(cmake/Version.h.in ${CMAKE_BINARY_DIR}/generated/rungle_version.h @ONLY)
set(RUNGLE_STORE_LINK "https://rungle.example/store" CACHE STRING
    "The store page address the share text links to (a release under another listing changes it)")
configure_file(cmake/StoreLink.h.in ${CMAKE_BINARY_DIR}/generated/rungle_store_link.h @ONLY)
