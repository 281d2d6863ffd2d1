# Installs the game into a scratch prefix, as a user would, and holds the result to the desktop's conventions: the
# entry and the metainfo pass their validators, and the icon that the entry names, without a path, is there in the
# usual sizes.
# Run as: cmake -DBUILD=<the build folder> -DPREFIX=<a scratch folder> -P InstallTest.cmake
# With -DSOURCE=<the source folder>, BUILD is first made anew as ./play makes it, from the release preset and with
# only the targets that ./play builds, so that the install is held to what a player's tree has.
cmake_minimum_required(VERSION 3.25)

if(SOURCE)
    file(REMOVE_RECURSE ${BUILD})
    execute_process(COMMAND ${CMAKE_COMMAND} --preset release -B ${BUILD} --log-level=WARNING
        WORKING_DIRECTORY ${SOURCE} OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "The release preset does not configure: ${errors}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target harvelle media
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "The player's build fails: ${said}")
    endif()
endif()

set(sizes 16 24 32 48 64 128 256 512)

foreach(tool IN ITEMS desktop-file-validate appstreamcli)
    find_program(${tool}_program ${tool} NO_CACHE)
    if(NOT ${tool}_program)
        message(FATAL_ERROR "${tool} is missing: install desktop-file-utils and appstream")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "The install fails: ${errors}")
endif()

file(GLOB entries ${PREFIX}/share/applications/*.desktop)
file(GLOB metainfos ${PREFIX}/share/metainfo/*.metainfo.xml)
list(LENGTH entries entry_count)
list(LENGTH metainfos metainfo_count)
if(NOT entry_count EQUAL 1 OR NOT metainfo_count EQUAL 1)
    message(FATAL_ERROR "There should be one desktop entry and one metainfo file: ${entries} ${metainfos}")
endif()

execute_process(COMMAND ${desktop-file-validate_program} ${entries} RESULT_VARIABLE code OUTPUT_VARIABLE said)
if(NOT code EQUAL 0 OR said)
    message(SEND_ERROR "desktop-file-validate refuses the entry: ${said}")
endif()
# Its pedantic notes count too: the plain check passes a description that names no release.
execute_process(COMMAND ${appstreamcli_program} validate --no-net --pedantic ${metainfos}
    RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT code EQUAL 0 OR said MATCHES "(^|\n)[EWIP]: ")
    message(SEND_ERROR "appstreamcli refuses the metainfo: ${said}")
endif()

# The component is launched by its entry, which is named by the component's id.
get_filename_component(entry_name ${entries} NAME)
string(REGEX REPLACE "\\.desktop$" "" id ${entry_name})
file(READ ${metainfos} metainfo)
if(NOT metainfo MATCHES "<id>${id}</id>")
    message(SEND_ERROR "The metainfo's id is not ${id}, after its entry")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${entry_name}</launchable>")
    message(SEND_ERROR "The metainfo does not launch ${entry_name}")
endif()

file(STRINGS ${entries} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=\"?([^\" ]+)\"?.*" "\\1" program "${exec}")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
    message(SEND_ERROR "The entry starts ${program}, which is not installed")
endif()

# The release that software centres show is the one that the program says it is.
execute_process(COMMAND ${program} --version OUTPUT_VARIABLE version RESULT_VARIABLE code)
string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" version "${version}")
string(REPLACE "." "\\." version_pattern "${version}")
set(day "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
if(NOT code EQUAL 0 OR version STREQUAL "")
    message(SEND_ERROR "The program prints no version")
elseif(NOT metainfo MATCHES "<release version=\"${version_pattern}\"")
    message(SEND_ERROR "The metainfo's release is not ${version}, which the program prints")
elseif(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"${day}\"")
    message(SEND_ERROR "The metainfo's release ${version} has no date")
endif()

file(STRINGS ${entries} icon REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(icon MATCHES "/|\\.png$")
    message(SEND_ERROR "The entry names its icon as a file, ${icon}, and not by its name")
endif()
foreach(size IN LISTS sizes)
    set(file ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    if(NOT EXISTS ${file})
        message(SEND_ERROR "The icon is missing at ${size} pixels: ${file}")
        continue()
    endif()
    # A PNG's header gives its width and height as 32-bit numbers from the 16th byte on.
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(SEND_ERROR "The icon of ${size} pixels is ${width} x ${height}")
    endif()
endforeach()
