# Run by the build: every quoted include under FOLDER must begin with one of ALLOWED.

file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    if(includes)
        message(SEND_ERROR "${file} reaches above its layer: ${includes}")
    endif()
endforeach()
