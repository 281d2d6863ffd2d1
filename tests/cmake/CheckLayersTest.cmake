# Plants wrong includes, one at a time, in a small tree of sources that the layer check passes, and expects the
# check to refuse each with a message that names the file, the include and the trouble.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<a scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

# A file of each layer, with the includes that the layer may use: beside it, below it and from its libraries.
set(tree
    support/Singleton.h "#include <stdexcept>"
    platform/Device.h "#include \"support/Singleton.h\"\n#include <fmt/core.h>\n#include <nlohmann/json.hpp>"
    platform/desktop/Window.cpp "#include \"platform/Device.h\"\n#include \"Window.h\"\n#include <SDL.h>
#include <GLES2/gl2.h>\n#include <ft2build.h>\n#include FT_FREETYPE_H\n#include <unistd.h>\n#include <sys/file.h>"
    platform/desktop/Window.h "#pragma once"
    display/Node.h "#include \"Sprite.h\"\n#include <platform/Device.h>\n#include <pugixml.hpp>
#include <string_view> // a comment\n#ifdef A\n#  define B\n#endif"
    display/Sprite.h "#pragma once"
    Game.h "#include \"display/Node.h\"\n#include <nlohmann/json.hpp>\n#include <pugixml.hpp>"
    core/ui/Box.cpp "#include \"Hud.h\"\n#include \"../../Game.h\"\n  #include \"Game.h\""
    core/ui/Hud.h "#pragma once"
    core/ui/shop/ArticleFactory.h "#include \"../Hud.h\""
    core/util/Log.h "#include \"Game.h\"\n#include \"../objects/Item.h\""
    core/util/VerezTracker.cpp "#include \"core/ui/shop/ArticleFactory.h\"\n#include \"Log.h\""
    core/objects/Item.h "#include \"core/util/Log.h\""
    core/screens/Map.h "#include \"core/ui/Hud.h\"\n#include \"core/objects/Item.h\""
    main.cpp "#include \"Game.h\"\n#include \"platform/desktop/Window.h\"\n#include <iostream>")

# Each planted line, the file that it goes into, and what the check must say.
set(plants
    "#include <Game.h>" display/Node.h "reaches into game, which display may not include"
    "#  include \"Game.h\"" display/Sprite.h "reaches into game"
    "\t#\tinclude<core/ui/Hud.h>" platform/Device.h "reaches into game, which platform may not include"
    "%:include \"../Game.h\"" display/Node.h "reaches into game"
    "#include \"platform/desktop/Window.h\"" display/Node.h "reaches into desktop, which display may not"
    "#include \"display/Node.h\"" platform/desktop/Window.cpp "reaches into display, which desktop may not"
    "#include \"../../../outside.h\"" core/ui/Box.cpp "reaches out of the sources"
    "#include <GL/gl.h>" core/ui/Box.cpp "is none of the libraries that game may use"
    "#include <GL/gl.h>" platform/desktop/Window.cpp "is none of the libraries that desktop may use"
    "#include <png.h>" display/Node.h "is none of the libraries that display may use"
    "#include <fmt/core.h>" display/Node.h "is none of the libraries that display may use"
    "#include <pugixml.hpp>" platform/Device.h "is none of the libraries that platform may use"
    "#include <SDL.h>" Game.h "is none of the libraries that game may use"
    "#include <unistd.h>" main.cpp "is none of the libraries that program may use"
    "#include FT_FREETYPE_H" display/Node.h "is none of the libraries that display may use"
    "#import <png.h>" display/Node.h "is none of the libraries that display may use"
    "#import \"../Game.h\"" display/Node.h "reaches into game"
    "%:  import <core/ui/Hud.h>" display/Sprite.h "reaches into game"
    "#include_next <png.h>" display/Node.h "is none of the libraries that display may use"
    "#include_next \"Game.h\"" platform/Device.h "reaches into game"
    "#include \"core/screens/Map.h\"" core/util/Log.h "reaches into the screens and boxes"
    "#import \"../ui/Hud.h\"" core/objects/Item.h "reaches into the screens and boxes"
    "#include \"../screens/Map.h\"" core/util/VerezTracker.cpp "reaches into the screens and boxes"
    "#include \"core/ui/Hud.h\"" core/util/VerezTracker.cpp "reaches into the screens and boxes"
    "#include \\\n<png.h>" display/Node.h "cannot read the include"
    "# /* hidden */ include <png.h>" display/Node.h "cannot tell what this line directs")

function(write_tree root)
    file(REMOVE_RECURSE ${root})
    set(pairs ${tree})
    while(pairs)
        list(POP_FRONT pairs name text)
        file(WRITE ${root}/${name} "${text}\n")
    endwhile()
endfunction()

function(run_check root result output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${root} -P ${CHECK}
        RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
    string(REGEX REPLACE "[ \t\r\n]+" " " errors "${errors}")
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${errors}" PARENT_SCOPE)
endfunction()

set(failures 0)
write_tree(${WORK}/clean)
run_check(${WORK}/clean code errors)
if(NOT code EQUAL 0 OR errors)
    message(SEND_ERROR "The check refuses a tree without faults: ${errors}")
endif()

while(plants)
    list(POP_FRONT plants line file expected)
    write_tree(${WORK}/planted)
    file(APPEND ${WORK}/planted/${file} "${line}\n")
    run_check(${WORK}/planted code errors)
    string(REPLACE "\n" "\\n" shown "${line}")
    if(code EQUAL 0)
        message(SEND_ERROR "The check passes ${shown} in ${file}")
    elseif(NOT errors MATCHES "${file}: .*${expected}")
        message(SEND_ERROR "For ${shown} in ${file} the check should say \"${expected}\", and says: ${errors}")
    endif()
endwhile()
