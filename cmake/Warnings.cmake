add_library(rungle_warnings INTERFACE)
target_compile_options(rungle_warnings INTERFACE -Wall -Wextra)
# In a unity batch every .cpp but the first counts as an included file, and GCC then warns about
# each coroutine frame that holds a type of the file's anonymous namespace.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(rungle_warnings INTERFACE -Wno-subobject-linkage)
endif()
if(RUNGLE_WERROR)
  target_compile_options(rungle_warnings INTERFACE -Werror)
endif()
if(RUNGLE_SANITIZE)
  target_compile_options(rungle_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(rungle_warnings INTERFACE -fsanitize=address,undefined)
endif()
