# The web build's programs (included from the top CMakeLists.txt when EVAC_WEB is on):
#   evac       the game for node (build-web/evac.js): the real file system, exits with the game's status;
#              the headless runs and traces the tests compare with the native game's
#   evac_page  the game for the page, with the data packed beside it
#   evac_site  build-web/site/: the page, the game and its data, ready for any static web server
set(EVAC_WEB_COMMON_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=8MB
  # What SDL's audio and main loop need from emscripten's library, which its own port would have added.
  # (A file: the names start with $, which no shell may see.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json)

target_link_options(evac PRIVATE ${EVAC_WEB_COMMON_LINK} -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)

add_executable(evac_page src/main.cpp)
target_link_libraries(evac_page PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,evac_core>" idbfs.js)
set(EVAC_SITE ${CMAKE_BINARY_DIR}/site)
set(EVAC_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set_target_properties(evac_page PROPERTIES OUTPUT_NAME evac RUNTIME_OUTPUT_DIRECTORY ${EVAC_SITE})
target_link_options(evac_page PRIVATE ${EVAC_WEB_COMMON_LINK} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,addRunDependency,removeRunDependency
  # The data at /data, and the font the game looks for where Debian keeps it.
  # (SHELL: keeps each option with its value: CMake drops repeated options otherwise.)
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data" "SHELL:--exclude-file '*README.md'"
  "SHELL:--preload-file ${EVAC_FONT}@${EVAC_FONT}")
# The packed data changes with any data file, which the linker cannot see.
file(GLOB_RECURSE EVAC_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET evac_page APPEND PROPERTY LINK_DEPENDS ${EVAC_DATA_FILES})

set(EVAC_PAGE_FILES index.html page.js page.css)
set(EVAC_PAGE_OUTPUTS)
foreach(f ${EVAC_PAGE_FILES})
  add_custom_command(OUTPUT ${EVAC_SITE}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${f} ${EVAC_SITE}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${f})
  list(APPEND EVAC_PAGE_OUTPUTS ${EVAC_SITE}/${f})
endforeach()
add_custom_command(OUTPUT ${EVAC_SITE}/favicon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/icon.png ${EVAC_SITE}/favicon.png
  DEPENDS ${CMAKE_SOURCE_DIR}/data/icon.png)
add_custom_target(evac_site ALL DEPENDS evac evac_page ${EVAC_PAGE_OUTPUTS} ${EVAC_SITE}/favicon.png)
