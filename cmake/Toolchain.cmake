# The language, the warnings and the sanitizers, and a compiler cache and fast linker where present.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The Android host is a shared library made of the same archives as the desktop game.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(SIXFOLD_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(SIXFOLD_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${SIXFOLD_GENERATED_DIR})
include_directories(${PROJECT_SOURCE_DIR} ${SIXFOLD_GENERATED_DIR})

add_compile_options(-Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor
                    -Wno-missing-field-initializers)

if(SIXFOLD_SANITIZERS)
  add_compile_options(-fsanitize=${SIXFOLD_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SIXFOLD_SANITIZERS})
endif()

if(SIXFOLD_FUZZERS)
  add_compile_options(-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/ignored.txt)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
