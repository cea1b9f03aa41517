# The libraries we stand on. Only glm and fmt are seen outside the platform's own source files.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(PLATFORM_PACKAGES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_ttf SDL2_image glesv2 egl libpng bullet openal sndfile libcurl pugixml nlohmann_json)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM_PACKAGES ${CMAKE_DL_LIBS})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourTileCache Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(platform_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
