# Fails on an include that points against game -> display -> platform.
# Run as: cmake -DSOURCES=<the src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(device_headers "platform/desktop/|SDL|GLES|EGL|sqlite3|curl/|litehtml|cairo|gdk-pixbuf|ft2build|fontconfig")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    if(file MATCHES "^(platform|support)/")
        set(own_headers "platform/|support/")
    elseif(file MATCHES "^display/")
        set(own_headers "display/|platform/|support/")
    else()
        set(own_headers "[A-Za-z]")
    endif()

    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include ")
    foreach(include IN LISTS includes)
        if(include MATCHES "\"" AND NOT include MATCHES " \"(${own_headers})")
            message(SEND_ERROR "${file}: ${include} reaches into a higher layer")
        elseif(include MATCHES " .(${device_headers})" AND NOT file MATCHES "^(platform/desktop/|main.cpp)")
            message(SEND_ERROR "${file}: ${include} belongs in platform/desktop")
        endif()
    endforeach()
endforeach()
