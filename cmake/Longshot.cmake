# Shared compile settings for every Longshot target.
add_library(longshot_options INTERFACE)
target_compile_options(longshot_options INTERFACE -Wall -Wextra -Wpedantic)
if(LONGSHOT_WERROR)
  target_compile_options(longshot_options INTERFACE -Werror)
endif()
if(LONGSHOT_SANITIZE)
  target_compile_options(longshot_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(longshot_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(longshot_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(longshot_options INTERFACE LONGSHOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# A layer built from every source under its folder (new files need no CMake edit).
function(longshot_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC longshot_options)
endfunction()

# Controllers register themselves from static initialisers, so the layers are object libraries
# that every executable links directly: each object file is linked exactly once, none is dropped.
function(longshot_link_game target)
  target_link_libraries(${target} PRIVATE longshot_game longshot_kits longshot_engine)
endfunction()
