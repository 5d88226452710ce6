# BlockStudio's resource library FBDsrc: the script FBDsrc.rc with the block
# symbol bitmaps that a small program of ours draws at build time.

# A build tool of ours that draws pictures with cairo into BMP files and
# writes the resource script listing them. It is not part of the suite, so it
# stays out of the program directory; the font library keeps its caches until
# exit, which is no leak of ours.
function(fbd_picture_tool name script comment)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/tools/ OUTPUT_VARIABLE _sources)
  add_executable(${name} ${_sources} ${CMAKE_CURRENT_SOURCE_DIR}/tools/BmpFile.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/tools/PictureScript.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE PkgConfig::CAIRO m)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tools)
  list(TRANSFORM script PREPEND ${SUITE_RES_GENERATED}/ OUTPUT_VARIABLE _scripts)
  add_custom_command(OUTPUT ${_scripts}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${name}> ${SUITE_RES_GENERATED}
    DEPENDS ${name}
    COMMENT "${comment}"
    VERBATIM)
endfunction()

fbd_picture_tool(fbd_symbols fbd_bitmaps.rc "Drawing the block symbols" FbdSymbols.cpp SymbolPainter.cpp)
fbd_picture_tool(fbd_toolbars fbd_toolbars.rc "Drawing the toolbars" FbdToolbars.cpp ToolPictures.cpp
                 ButtonPainting.cpp)
fbd_picture_tool(fbd_model_pictures fbd_model_pictures.rc "Drawing the Select Model pictures" ModelPictures.cpp)
fbd_picture_tool(fbd_pwm_pictures fbd_pwm_pictures.rc "Drawing the PWM dialog's pictures" PwmPictures.cpp)
# One run draws the LCD glyphs of both editors' libraries.
fbd_picture_tool(fbd_lcd_glyphs "fbd_lcd_glyphs.rc;ladder_lcd_glyphs.rc" "Drawing the LCD glyphs" LcdGlyphs.cpp)
# The relay's front panel of both editors' libraries, drawn under the panel
# layout the views use.
fbd_picture_tool(fbd_panel_pictures "fbd_panel_pictures.rc;ladder_panel_pictures.rc" "Drawing the relay's front panel"
                 RelayPictures.cpp)
target_sources(fbd_panel_pictures PRIVATE ${PROJECT_SOURCE_DIR}/common/panel/PanelLayout.cpp
               ${PROJECT_SOURCE_DIR}/common/models/ModelFileReader.cpp ${PROJECT_SOURCE_DIR}/common/models/BrandModelCodes.cpp)
# Each picture names its model as the model type file does.
target_compile_definitions(fbd_panel_pictures PRIVATE
                           SUITE_MODEL_TYPE_FILE="${CMAKE_CURRENT_SOURCE_DIR}/models/TAMBLE.typ")
add_custom_command(OUTPUT ${SUITE_RES_GENERATED}/fbd_panel_pictures.rc APPEND
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/models/TAMBLE.typ)
target_include_directories(fbd_panel_pictures PRIVATE ${PROJECT_SOURCE_DIR}/common)
target_link_libraries(fbd_panel_pictures PRIVATE platform_gdi)
# The block lists' row icons are made from the block symbols' pictures.
fbd_picture_tool(fbd_list_icons fbd_list_icons.rc "Drawing the block list icons" BlockListIcons.cpp)
add_custom_command(OUTPUT ${SUITE_RES_GENERATED}/fbd_list_icons.rc APPEND
  DEPENDS ${SUITE_RES_GENERATED}/fbd_bitmaps.rc)

suite_resource_library(FBDsrc FBDsrc.rc DEPENDS
  ${SUITE_RES_GENERATED}/fbd_pwm_pictures.rc
  ${SUITE_RES_GENERATED}/fbd_bitmaps.rc
  ${SUITE_RES_GENERATED}/fbd_toolbars.rc
  ${SUITE_RES_GENERATED}/fbd_model_pictures.rc
  ${SUITE_RES_GENERATED}/fbd_lcd_glyphs.rc
  ${SUITE_RES_GENERATED}/fbd_panel_pictures.rc
  ${SUITE_RES_GENERATED}/fbd_list_icons.rc)
# The mode pictures of RungStudio's element pages, one timing chart a mode.
fbd_picture_tool(ladder_page_pictures ladder_page_pictures.rc "Drawing the element pages' mode pictures"
                 LadderPagePictures.cpp TimingChart.cpp)
suite_resource_library(RungStudiodll RungStudiodll.rc DEPENDS ${SUITE_RES_GENERATED}/ladder_page_pictures.rc
  ${SUITE_RES_GENERATED}/ladder_lcd_glyphs.rc ${SUITE_RES_GENERATED}/ladder_panel_pictures.rc)

# SuiteLauncher's resource library with its drawn toolbar and icon; the same
# tool writes, after the script, the window's picture as a source file of the
# launcher's program (SUITE_LAUNCHER_PICTURE).
fbd_picture_tool(launcher_pictures launcher_pictures.rc "Drawing the launcher's pictures" LauncherPictures.cpp)
set(SUITE_LAUNCHER_PICTURE ${SUITE_RES_GENERATED}/launcher_picture.cpp CACHE INTERNAL "")
add_custom_command(OUTPUT ${SUITE_LAUNCHER_PICTURE}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:launcher_pictures> ${SUITE_RES_GENERATED}
  DEPENDS ${SUITE_RES_GENERATED}/launcher_pictures.rc
  VERBATIM)
add_custom_target(launcher_picture DEPENDS ${SUITE_LAUNCHER_PICTURE})
# The program itself is called SuiteLauncher, so its library takes the
# compiled-resource extension.
suite_resource_library(SuiteLauncher.res SuiteLauncher.rc DEPENDS ${SUITE_RES_GENERATED}/launcher_pictures.rc)
# One run of the tool at a time.
add_dependencies(SuiteLauncher.res launcher_picture)

# SuiteLauncher's help book, packed like BlockStudio's.
file(GLOB _launcher_help_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/launcher_help
     ${CMAKE_CURRENT_SOURCE_DIR}/launcher_help/*)
list(TRANSFORM _launcher_help_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/launcher_help/ OUTPUT_VARIABLE _launcher_help_sources)
add_custom_command(OUTPUT ${SUITE_BIN_DIR}/SuiteLauncher.htb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${SUITE_BIN_DIR}/SuiteLauncher.htb --format=zip ${_launcher_help_files}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/launcher_help
  DEPENDS ${_launcher_help_sources}
  COMMENT "Packing the help book of SuiteLauncher"
  VERBATIM)
add_custom_target(launcher_help ALL DEPENDS ${SUITE_BIN_DIR}/SuiteLauncher.htb)
add_dependencies(SuiteLauncher.res launcher_help)

# The LCD font CHS16.FON and the Big5 to GB2312 table b2g.dat, made from GNU
# Unifont and iconv into the program directory.
set(SUITE_UNIFONT_HEX /usr/share/unifont/unifont.hex CACHE FILEPATH "GNU Unifont glyphs in .hex form")
# The LCD character set takes its dots from the same font.
target_compile_definitions(fbd_lcd_glyphs PRIVATE LCD_GLYPH_FONT="${SUITE_UNIFONT_HEX}")
add_executable(fbd_font_tables ${CMAKE_CURRENT_SOURCE_DIR}/tools/FontTables.cpp)
set_target_properties(fbd_font_tables PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tools)
add_custom_command(OUTPUT ${SUITE_BIN_DIR}/CHS16.FON ${SUITE_BIN_DIR}/b2g.dat
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:fbd_font_tables> ${SUITE_UNIFONT_HEX} ${SUITE_BIN_DIR}
  DEPENDS fbd_font_tables ${SUITE_UNIFONT_HEX}
  COMMENT "Making CHS16.FON and b2g.dat"
  VERBATIM)
add_custom_target(fbd_font_files ALL DEPENDS ${SUITE_BIN_DIR}/CHS16.FON ${SUITE_BIN_DIR}/b2g.dat)
# Whatever needs BlockStudio's resource library needs its font files too.
add_dependencies(FBDsrc fbd_font_files)

# BlockStudio's help book: the HTML help project in help/, zipped into the
# book the help viewer reads.
file(GLOB_RECURSE _fbd_help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*)
file(GLOB_RECURSE _fbd_help_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/help
     ${CMAKE_CURRENT_SOURCE_DIR}/help/*)
add_custom_command(OUTPUT ${SUITE_BIN_DIR}/Pendo02FBD.htb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_BIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${SUITE_BIN_DIR}/Pendo02FBD.htb --format=zip ${_fbd_help_files}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/help
  DEPENDS ${_fbd_help_sources}
  COMMENT "Packing the help book of BlockStudio"
  VERBATIM)
add_custom_target(fbd_help ALL DEPENDS ${SUITE_BIN_DIR}/Pendo02FBD.htb)

# The relay model files (descriptions and the counts of both model
# families), beside the programs; the simplified interface reads the same
# descriptions under its own name.
set(_model_files TAMBLE.spe TAMBLE.typ TAMBLE2.typ)
set(_model_outputs)
foreach(_file IN LISTS _model_files)
  add_custom_command(OUTPUT ${SUITE_BIN_DIR}/${_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/models/${_file} ${SUITE_BIN_DIR}/${_file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/models/${_file}
    VERBATIM)
  list(APPEND _model_outputs ${SUITE_BIN_DIR}/${_file})
endforeach()
add_custom_command(OUTPUT ${SUITE_BIN_DIR}/TAMBLE_Symplified.spe
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/models/TAMBLE.spe ${SUITE_BIN_DIR}/TAMBLE_Symplified.spe
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/models/TAMBLE.spe
  VERBATIM)
add_custom_target(model_files ALL DEPENDS ${_model_outputs} ${SUITE_BIN_DIR}/TAMBLE_Symplified.spe)
add_dependencies(FBDsrc model_files)
