# scripts/test.sh and scripts/web/build.sh build with CMAKE_UNITY_BUILD: a few .cpp files compiled
# as one, so each header is read once a batch instead of once a file (it halves their compile
# time). Names local to a file must then differ from those of the files batched with it.

# Keeps out of the target's batches the files that cannot share one: the stb implementation
# files, whose macros would reach the files after them; Prefs.cpp, whose weak defaults a backend
# in the same batch would redefine; and the development scenes, each with a small widget kit of
# its own under the same names.
function(rungle_unity_exclusions target)
  file(GLOB dev_scenes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/dev/*.cpp)
  set(files platform/audio/StbVorbisImpl.cpp platform/render/StbImpl.cpp platform/Prefs.cpp)
  list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${files} ${dev_scenes} TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
