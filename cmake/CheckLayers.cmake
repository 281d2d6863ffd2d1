# Fails on an include that points against game -> display -> platform, that reaches a library which the
# including layer may not use, or that takes the game's utilities or objects up into its screens and boxes. Every include is resolved as the compiler would: a quoted one first beside its
# file, then from the src folder; an angled one from the src folder. What is found there is the game's own;
# the rest comes from outside and must be on the layer's list.
# Run as: cmake -DSOURCES=<the src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# The C++ standard library, as the headers that it names.
set(standard_headers
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
    climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected
    filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream
    iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
    random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
    stdexcept stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex
    typeinfo unordered_map unordered_set utility valarray variant vector version)
list(JOIN standard_headers "|" standard)

# What each library is included as.
set(library_standard "(${standard})")
# The C library and POSIX.
set(library_system "(assert|ctype|errno|fenv|float|inttypes|limits|locale|math|setjmp|signal|stdarg|stddef|stdint\
|stdio|stdlib|string|time|uchar|wchar|wctype|dirent|dlfcn|fcntl|malloc|poll|pthread|pwd|sched|strings|termios\
|unistd|spawn)\\.h|(sys|arpa|netinet|linux)/[a-z_]+\\.h")
set(library_fmt "fmt/.+")
set(library_json "nlohmann/.+")
set(library_pugixml "pugixml\\.hpp")
set(library_sdl "SDL[A-Za-z0-9_]*\\.h")
set(library_gles "(GLES2|EGL|KHR)/.+")
set(library_sqlite "sqlite3\\.h")
set(library_curl "curl/.+")
set(library_litehtml "litehtml/.+|gumbo\\.h") # with the HTML parser under it
set(library_cairo "cairo(-ft)?\\.h")
set(library_pixbuf "gdk-pixbuf/.+")
set(library_freetype "ft2build\\.h|FT_[A-Z0-9_]+_H")
set(library_fontconfig "fontconfig/.+")
set(library_cli "CLI/.+")
set(library_vorbis "vorbis/.+")

# The layers, from the bottom up: the folders of each, which layers below it it may include, and the libraries
# it may use. The first pattern that a file's path matches names its layer.
set(layers support platform desktop display game program)
set(support_files "^support/")
set(support_reaches support)
set(support_libraries standard)
set(desktop_files "^platform/desktop/")
set(desktop_reaches support platform desktop)
set(desktop_libraries
    standard system fmt json sdl gles sqlite curl litehtml cairo pixbuf freetype fontconfig cli vorbis)
set(platform_files "^platform/")
set(platform_reaches support platform)
set(platform_libraries standard fmt json)
set(display_files "^display/")
set(display_reaches support platform display)
set(display_libraries standard pugixml)
set(program_files "^(main|pages)\\.cpp$")
set(program_reaches support platform desktop display game)
set(program_libraries standard)
set(game_files ".")
set(game_reaches support platform display game)
set(game_libraries standard fmt json pugixml)

# Within the game, the utilities and the objects sit below the screens and the boxes, which use them. The one
# include allowed upwards: the tracker files each purchase under the article ids that the shop's catalogue names.
set(below_screens_files "^core/(util|objects)/")
set(below_screens_shuns "^core/(screens|ui)/")
set(below_screens_allowed "core/util/VerezTracker.cpp -> core/ui/shop/ArticleFactory.h")

function(layer_of path result)
    foreach(layer IN ITEMS support desktop platform display program game)
        if(path MATCHES "${${layer}_files}")
            set(${result} ${layer} PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

foreach(layer IN LISTS layers)
    set(patterns)
    foreach(library IN LISTS ${layer}_libraries)
        list(APPEND patterns "${library_${library}}")
    endforeach()
    list(JOIN patterns "|" patterns)
    set(${layer}_outside "^(${patterns})$")
endforeach()

set(directive "^[ \t]*(#|%:)[ \t]*")
# Every directive that brings in a file: the compiler takes the last two as well.
set(inclusion "(include_next|include|import)")
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.hpp ${SOURCES}/*.cpp ${SOURCES}/*.inl)
foreach(file IN LISTS files)
    layer_of(${file} layer)
    get_filename_component(folder ${file} DIRECTORY)

    file(STRINGS ${SOURCES}/${file} lines REGEX "${directive}")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "${directive}(include|import)")
            if(NOT line MATCHES "${directive}[a-z]+")
                message(SEND_ERROR "${file}: cannot tell what this line directs: ${line}")
            endif()
            continue()
        endif()
        string(STRIP "${line}" include)
        if(line MATCHES "${directive}${inclusion}[ \t]*\"([^\"]+)\"[ \t]*(//.*|/\\*.*)?$")
            set(name "${CMAKE_MATCH_3}")
            set(candidates "${folder}/${name}" "${name}")
        elseif(line MATCHES "${directive}${inclusion}[ \t]*<([^>]+)>[ \t]*(//.*|/\\*.*)?$")
            set(name "${CMAKE_MATCH_3}")
            set(candidates "${name}")
        elseif(line MATCHES "${directive}${inclusion}[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*(//.*|/\\*.*)?$")
            # A macro's header cannot be known from here, so only a library may be reached that way.
            set(name "${CMAKE_MATCH_3}")
            set(candidates)
        else()
            message(SEND_ERROR "${file}: cannot read the include ${include}")
            continue()
        endif()

        set(found)
        set(escapes FALSE)
        foreach(candidate IN LISTS candidates)
            cmake_path(NORMAL_PATH candidate)
            if(candidate MATCHES "^\\.\\./")
                set(escapes TRUE)
            elseif(EXISTS ${SOURCES}/${candidate} AND NOT IS_DIRECTORY ${SOURCES}/${candidate})
                set(found ${candidate})
                break()
            endif()
        endforeach()

        if(escapes AND NOT found)
            message(SEND_ERROR "${file}: ${include} reaches out of the sources")
        elseif(found)
            layer_of(${found} reached)
            if(NOT reached IN_LIST ${layer}_reaches)
                message(SEND_ERROR "${file}: ${include} reaches into ${reached}, which ${layer} may not include")
            elseif(file MATCHES "${below_screens_files}" AND found MATCHES "${below_screens_shuns}"
                   AND NOT "${file} -> ${found}" IN_LIST below_screens_allowed)
                message(SEND_ERROR "${file}: ${include} reaches into the screens and boxes, which the utilities \
and objects may not include")
            endif()
        elseif(NOT name MATCHES "${${layer}_outside}")
            message(SEND_ERROR "${file}: ${include} is none of the libraries that ${layer} may use")
        endif()
    endforeach()
endforeach()
