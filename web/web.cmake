# The browser build (configured with emcmake, see scripts/build-web): the libraries web/build-deps
# made, under the names the desktop's packages give them; the page around the game; WebGL 2 as
# the GL ES 3 the renderer draws with. Tests and benchmarks are desktop programs only.

set(CS_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# Standard headers the C++ library of Debian's emscripten lacks (web/compat/).
include_directories(BEFORE SYSTEM ${CS_WEB_DIR}/compat)
# Its clang still takes them from there, and says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# SDL2_image decodes PNG with its own stb decoder, yet its package configuration still asks for
# these two targets.
foreach(target PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED)
  endif()
endforeach()

# The static builds only name their targets NAME::NAME-static.
find_package(SDL2 REQUIRED)
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# The renderer links GL ES 3 and EGL through pkg-config on the desktop; in the browser emcc
# provides them (WebGL 2).
add_library(PkgConfig::GLES INTERFACE IMPORTED)

# The fonts the game uses (assets/fonts.txt), from Debian's font packages, go into the page's
# data beside the art.
set(CS_WEB_FONTS Comfortaa-Bold Comfortaa-Regular Quicksand-Regular Quicksand-Bold DejaVuSans)
set(CS_WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
foreach(font ${CS_WEB_FONTS})
  find_file(CS_FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype
            PATH_SUFFIXES comfortaa quicksand dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT CS_FONT_${font})
    message(FATAL_ERROR "font ${font}.ttf not found under /usr/share/fonts/truetype "
                        "(the packages fonts-comfortaa, fonts-quicksand and fonts-dejavu-core)")
  endif()
  configure_file(${CS_FONT_${font}} ${CS_WEB_FONT_DIR}/${font}.ttf COPYONLY)
endforeach()

# Makes the game's program the page: casestudio.js, .wasm and .data (the art, sounds and fonts
# under /assets), index.html beside them.
function(cs_web_page)
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${assets}/*)
  set_target_properties(casestudio PROPERTIES SUFFIX .js)
  target_link_options(casestudio PRIVATE
    -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    "@${CS_WEB_DIR}/link-functions.rsp"
    -lidbfs.js
    "SHELL:--pre-js ${CS_WEB_DIR}/shell.js"
    "SHELL:--preload-file ${assets}@/assets"
    "SHELL:--preload-file ${CS_WEB_FONT_DIR}@/assets/fonts"
    "SHELL:--exclude-file *.md")
  set_property(TARGET casestudio APPEND PROPERTY LINK_DEPENDS ${CS_WEB_DIR}/shell.js
               ${CS_WEB_DIR}/link-functions.rsp ${asset_files})
  configure_file(${CS_WEB_DIR}/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL cs_web_page)
