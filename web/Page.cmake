# The browser page: the game's program as WebAssembly, its data and fonts packed beside it, the
# page around the canvas and the service worker that keeps it all for playing offline.
set(LANTARO_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set(LANTARO_PAGE_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(fonts_dir ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${fonts_dir})
file(COPY ${LANTARO_PAGE_FONTS} DESTINATION ${fonts_dir})

set(web ${PROJECT_SOURCE_DIR}/web)
set_target_properties(lantaro PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${LANTARO_PAGE_DIR})
target_link_options(lantaro PRIVATE
    -fexceptions -mtail-call
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${fonts_dir}@/fonts"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--shell-file ${web}/shell.html"
    -sMINIFY_HTML=0)
set_property(TARGET lantaro APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/shell.html)

# The worker's cache is named after the page's contents, so a new build replaces the old one.
add_custom_command(TARGET lantaro POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE=${LANTARO_PAGE_DIR} -DWEB=${web} -P ${web}/FinishPage.cmake
    VERBATIM)
