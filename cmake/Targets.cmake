# A target is made of whole folders, so that adding a file needs no change to the build.

# sixfold_sources(<variable> <folder>...): every source file below the folders.
function(sixfold_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# sixfold_library(<name> [OBJECT] FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(sixfold_library name)
  cmake_parse_arguments(arg "OBJECT" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  sixfold_sources(sources ${arg_FOLDERS})
  if(arg_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
