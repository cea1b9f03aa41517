# How source folders become targets.

set(QUIETUS_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Gives a target the sources of some folders and all below them, except main.cpp. Each folder is compiled as one unit,
# which builds several times faster than file by file; so names local to a file must be unique within its folder.
function(quietus_sources target)
    foreach(root ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${root}/*.cpp)
        list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
        foreach(file ${files})
            cmake_path(GET file PARENT_PATH folder)
            string(REPLACE "/" "-" unit ${folder})
            list(APPEND units ${unit})
            string(APPEND includes_${unit} "#include \"${file}\"\n")
        endforeach()
    endforeach()

    list(REMOVE_DUPLICATES units)
    foreach(unit ${units})
        set(path ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
        file(CONFIGURE OUTPUT ${path} CONTENT "${includes_${unit}}")
        target_sources(${target} PRIVATE ${path})
    endforeach()

    # To g++ a unit's files look like headers, where a class should not hold a file-local type.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${target} PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
    if(NOT QUIETUS_REUSE_PRECOMPILED)
        target_precompile_headers(${target} PRIVATE ${QUIETUS_PRECOMPILED})
    endif()
endfunction()

# Fails the build when a file in the folder includes one of ours from outside the named top-level folders.
function(quietus_sees_only folder)
    cmake_path(GET folder FILENAME target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    string(JOIN "|" allowed ${ARGN})
    set(stamp ${PROJECT_BINARY_DIR}/${target}.layering)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/${folder} -DALLOWED=${allowed}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        COMMENT "Checking what ${folder} includes"
        VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
endfunction()
