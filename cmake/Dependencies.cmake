# Every dependency is a Debian package (scripts/install-deps.sh); nothing is downloaded.
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Bullet REQUIRED)
# The window, real input devices, the audio device and screenshots; sound files (WAV, Ogg Vorbis) are decoded by
# libsndfile, long Ogg tracks streamed through libvorbisfile.
find_package(SDL2 REQUIRED)
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)

# Recast/Detour ship no CMake config on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourTileCache DetourCrowd)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(recastnavigation INTERFACE)
target_include_directories(recastnavigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recastnavigation INTERFACE
  ${DetourTileCache_LIBRARY} ${DetourCrowd_LIBRARY} ${Detour_LIBRARY} ${Recast_LIBRARY})

add_library(bullet INTERFACE)
target_include_directories(bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet INTERFACE ${BULLET_LIBRARIES})

if(GLOAM_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GLOAM_BENCH)
  find_package(benchmark REQUIRED)
endif()
