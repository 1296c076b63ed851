# Every third-party library, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
# The game opens these two where it first needs them, so only their headers are taken here.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(brotli REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(pangocairo REQUIRED IMPORTED_TARGET pangocairo)

# The game starts sooner with fewer shared libraries to map and to search for symbols, the graphics
# driver's among them: programs take these libraries' archives, and the log is built from its
# headers.
#
# linked(NAME SHARED ARCHIVE [LIBRARY...]): the target linked::NAME. A program takes the file
# ARCHIVE, with each LIBRARY that it needs in turn; a shared library takes the target SHARED, since
# the archives are not built to be placed anywhere in memory.
function(linked name shared archive)
  find_library(${name}_ARCHIVE NAMES ${archive} REQUIRED)
  set(isShared "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>")
  set(libraries "$<${isShared}:${shared}>")
  foreach(library IN ITEMS ${${name}_ARCHIVE} ${ARGN})
    list(APPEND libraries "$<$<NOT:${isShared}>:${library}>")
  endforeach()
  add_library(linked::${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(linked::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:${shared},INTERFACE_INCLUDE_DIRECTORIES>"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

linked(zlib PkgConfig::zlib libz.a)
linked(png PkgConfig::png libpng16.a linked::zlib)
linked(deflate PkgConfig::deflate libdeflate.a)
linked(jpeg PkgConfig::jpeg libjpeg.a)
linked(brotlicommon PkgConfig::brotli libbrotlicommon.a)
linked(brotli PkgConfig::brotli libbrotlidec.a linked::brotlicommon)
linked(protobuf protobuf::libprotobuf libprotobuf.a linked::zlib Threads::Threads)
linked(freetype PkgConfig::freetype libfreetype.a linked::png linked::brotli linked::zlib)
linked(lz4 PkgConfig::lz4 liblz4.a)
linked(sodium PkgConfig::sodium libsodium.a)

# RapidJSON and Asio are headers only.
add_compile_definitions(RAPIDJSON_HAS_STDSTRING=1)
