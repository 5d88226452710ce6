# BlockStudio's resource library FBDsrc: the script FBDsrc.rc with the block
# symbol bitmaps that a small program of ours draws at build time.

add_executable(fbd_symbols
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/FbdSymbols.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/SymbolPainter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/BmpFile.cpp)
target_include_directories(fbd_symbols PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fbd_symbols PRIVATE PkgConfig::CAIRO m)
# A build tool, not part of the suite: it stays out of the program directory.
set_target_properties(fbd_symbols PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tools)

# The font library keeps its caches until exit; that is no leak of ours.
add_custom_command(OUTPUT ${SUITE_RES_GENERATED}/fbd_bitmaps.rc
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:fbd_symbols> ${SUITE_RES_GENERATED}
  DEPENDS fbd_symbols
  COMMENT "Drawing the block symbols"
  VERBATIM)

suite_resource_library(FBDsrc FBDsrc.rc DEPENDS ${SUITE_RES_GENERATED}/fbd_bitmaps.rc)
suite_resource_library(RungStudiodll RungStudiodll.rc)
