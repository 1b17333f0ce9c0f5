# Installing the game as Debian lays out its games, and the Debian package built from that layout.
# The paths are fixed rather than taken from GNUInstallDirs: the game finds its layout marker at
# ../share/brusvel/installed from its own folder, so the two must not drift apart.
set(brusvel_packaging ${CMAKE_CURRENT_LIST_DIR})
set(brusvel_packaging_build ${CMAKE_BINARY_DIR}/packaging)
set(brusvel_component_id org.example.brusvel)

# The icon at every size the desktop uses, drawn by the code that draws the window's icon, so the two never differ.
add_executable(brusvel_icon_generator ${brusvel_packaging}/IconGenerator.cpp)
target_link_libraries(brusvel_icon_generator PRIVATE brusvel_ui)
set(brusvel_icons)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND brusvel_icons ${brusvel_packaging_build}/icons/${size}x${size}/apps/brusvel.png)
endforeach()
# Qt wants a private runtime folder even offscreen, and warns without one.
file(MAKE_DIRECTORY ${brusvel_packaging_build}/xdg-runtime)
file(CHMOD ${brusvel_packaging_build}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_custom_command(OUTPUT ${brusvel_icons}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${brusvel_packaging_build}/xdg-runtime
          ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:brusvel_icon_generator> ${brusvel_packaging_build}/icons
  DEPENDS brusvel_icon_generator
  COMMENT "Drawing the game's icons"
  VERBATIM)
add_custom_target(brusvel_icons ALL DEPENDS ${brusvel_icons})

# Debian wants manual pages and the changelog compressed, without a time stamp so that builds are reproducible.
find_program(BRUSVEL_GZIP gzip REQUIRED)
function(brusvel_compress file)
  add_custom_command(OUTPUT ${brusvel_packaging_build}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${brusvel_packaging}/${file} ${brusvel_packaging_build}/${file}
    COMMAND ${BRUSVEL_GZIP} -9nf ${brusvel_packaging_build}/${file}
    DEPENDS ${brusvel_packaging}/${file}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${file} name)
  add_custom_target(brusvel_compress_${name} ALL DEPENDS ${brusvel_packaging_build}/${file}.gz)
endfunction()
brusvel_compress(changelog)

# The game and the command-line tools beside it, each with its manual page; the metainfo names them all.
set(brusvel_programs brusvel brusvel-results brusvel-sim)
install(TARGETS ${brusvel_programs} RUNTIME DESTINATION games)
# The game's private module of SDL (src/sdl), in the game's own folder of libraries as Debian has them. The game
# finds it from its own folder, so the path relative to games/ is built into it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(brusvel_private_libraries lib/${CMAKE_LIBRARY_ARCHITECTURE}/brusvel)
else()
  set(brusvel_private_libraries lib/brusvel)
endif()
install(TARGETS brusvel_sdl LIBRARY DESTINATION ${brusvel_private_libraries})
target_compile_definitions(brusvel_ui PRIVATE BRUSVEL_SDL_MODULE_FOLDER="../${brusvel_private_libraries}")
foreach(program ${brusvel_programs})
  brusvel_compress(${program}.6)
  install(FILES ${brusvel_packaging_build}/${program}.6.gz DESTINATION share/man/man6)
endforeach()
# The game and the tools speak English too, and so do their pages, where man looks for an English reader's; the
# page without a language stays Russian, as the programs do in the C locale.
foreach(program ${brusvel_programs})
  brusvel_compress(${program}.en.6)
  install(FILES ${brusvel_packaging_build}/${program}.en.6.gz DESTINATION share/man/en/man6 RENAME ${program}.6.gz)
endforeach()
install(FILES ${brusvel_packaging}/brusvel.desktop DESTINATION share/applications)
install(DIRECTORY ${brusvel_packaging_build}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${brusvel_packaging}/copyright ${brusvel_packaging_build}/changelog.gz
        DESTINATION share/doc/brusvel)
# Its presence tells the installed game to keep results in the player's data folder.
install(FILES ${brusvel_packaging}/installed DESTINATION share/brusvel)

set(brusvel_metainfo ${brusvel_packaging}/${brusvel_component_id}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${brusvel_metainfo})
file(READ ${brusvel_metainfo} metainfo)
list(TRANSFORM brusvel_programs REPLACE "(.+)" "<binary>\\1</binary>" OUTPUT_VARIABLE binaries)
list(JOIN binaries "\n    " binaries)
string(REPLACE "<binary>brusvel</binary>" "${binaries}" metainfo "${metainfo}")
file(CONFIGURE OUTPUT ${brusvel_packaging_build}/${brusvel_component_id}.metainfo.xml CONTENT "${metainfo}" @ONLY)
install(FILES ${brusvel_packaging_build}/${brusvel_component_id}.metainfo.xml DESTINATION share/metainfo)

# The Debian package: make package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brusvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Брусвель team <team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-blocks game with a Russian interface")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Brusvel (in Russian: Брусвель) is a single-player game. Seven kinds of figures\n"
    "made of four squares fall through a glass ten columns wide and twenty-five\n"
    "rows high. Shift and turn them to fill whole rows: a full row vanishes, and\n"
    "every ten rows the figures fall faster and score more. The twenty best games\n"
    "by rows and by points are kept in the player's data folder.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/brusvel)
# The windows are laid out for Arial's widths: without a font of the same metrics their captions are cut. Qt's
# translations give its standard dialogs (the file dialog of the History window) the player's language; the game
# loads them from the system's Qt, so nothing sees them linked. dpkg-shlibdeps adds the libraries that the programs
# and the SDL module link to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
