# Every third-party library, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
# The game opens these two where it first needs them, so only their headers are taken here.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(lz4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(pangocairo REQUIRED IMPORTED_TARGET pangocairo)

# RapidJSON and Asio are headers only.
add_compile_definitions(RAPIDJSON_HAS_STDSTRING=1)
