# The web build: the same game compiled by em++ for the browser (target rungle, a page's
# rungle.js/.wasm/.data) and for node (target rungle_node, the headless driver that runs the
# end-to-end scripts on the real file system). Included by the top CMakeLists under EMSCRIPTEN.

# What a page cannot do is left out of the core; platform/backends/web/ implements the same
# headers with the browser's storage, fetch and clocks.
set(RUNGLE_NATIVE_ONLY
  platform/PrefsSqlite.cpp
  platform/SqliteFile.cpp
  platform/net/HttpRequest.cpp
  platform/net/Ping.cpp
  platform/net/Reachability.cpp
  platform/services/AnalyticsReport.cpp
  platform/services/AnalyticsSqlite.cpp
  platform/services/HttpClient.cpp
  platform/services/WorkerThread.cpp)
foreach(file ${RUNGLE_NATIVE_ONLY})
  list(REMOVE_ITEM RUNGLE_CORE_SOURCES ${CMAKE_SOURCE_DIR}/${file})
endforeach()
file(GLOB RUNGLE_WEB_SOURCES CONFIGURE_DEPENDS platform/backends/web/*.cpp)

add_library(rungle_core STATIC ${RUNGLE_CORE_SOURCES} ${RUNGLE_WEB_SOURCES})
rungle_unity_exclusions(rungle_core)
target_include_directories(rungle_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(rungle_core PUBLIC rungle_warnings rungle_deps)
target_compile_definitions(rungle_core PUBLIC RUNGLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# GCC's coroutine spelling is deprecated in clang 14; the code is the same either way.
target_compile_options(rungle_core PUBLIC -Wno-deprecated-experimental-coroutine)
configure_file(cmake/Version.h.in ${CMAKE_BINARY_DIR}/generated/rungle_version.h @ONLY)
set(RUNGLE_STORE_LINK "https://rungle.example/store" CACHE STRING
    "The store page address the share text links to (a release under another listing changes it)")
configure_file(cmake/StoreLink.h.in ${CMAKE_BINARY_DIR}/generated/rungle_store_link.h @ONLY)

set(RUNGLE_WEB_JS ${CMAKE_SOURCE_DIR}/platform/backends/web/rungle_web.js)
set(RUNGLE_WEB_LINK
  ${RUNGLE_WEB_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  --js-library ${RUNGLE_WEB_JS}
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','allocateUTF8','lengthBytesUTF8']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")

# The page: rungle.js, rungle.wasm and rungle.data (the assets the first screen needs).
add_executable(rungle app/main_web.cpp)
target_link_libraries(rungle PRIVATE rungle_core)
target_link_options(rungle PRIVATE ${RUNGLE_WEB_LINK}
  -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sMODULARIZE=0
  --preload-file ${CMAKE_BINARY_DIR}/assets@/assets --exclude-file "*theme.ogg")
set_target_properties(rungle PROPERTIES LINK_DEPENDS ${RUNGLE_WEB_JS} SUFFIX ".js")

# The headless driver under node, on the real file system (the end-to-end scripts).
add_executable(rungle_node app/main_node.cpp)
target_link_libraries(rungle_node PRIVATE rungle_core)
target_link_options(rungle_node PRIVATE ${RUNGLE_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/platform/backends/web/node_pre.js)
set_target_properties(rungle_node PROPERTIES LINK_DEPENDS "${RUNGLE_WEB_JS};${CMAKE_SOURCE_DIR}/platform/backends/web/node_pre.js" SUFFIX ".js")

include(cmake/Assets.cmake)
add_dependencies(rungle rungle_assets)
add_dependencies(rungle_node rungle_assets)
