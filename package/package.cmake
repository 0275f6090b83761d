# The game installed as a desktop program: the binary, its content, a menu entry with the icon
# in the sizes desktops use, the AppStream metadata and a manual page, all made from the game
# itself at build time; `cpack` (in `./dev package`) wraps them in a Debian package.
include(GNUInstallDirs)

set(BRINDLEMOOR_APP_ID org.brindlemoor.Brindlemoor)
set(BRINDLEMOOR_ICON_SIDES 24 32 48 64 128 256)
set(package_source ${CMAKE_SOURCE_DIR}/package)
set(package_build ${CMAKE_BINARY_DIR}/package)

# The installed program finds its content from its own folder, wherever the tree is unpacked.
file(RELATIVE_PATH installed_content ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/brindlemoor/content)
target_compile_definitions(brindlemoor PRIVATE BRINDLEMOOR_INSTALLED_CONTENT="${installed_content}")

add_executable(brindlemoor_icons ${package_source}/write_icons.cpp)
target_link_libraries(brindlemoor_icons PRIVATE game engine_sdl)
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*)
set(icon_files)
foreach(side ${BRINDLEMOOR_ICON_SIDES})
  list(APPEND icon_files ${package_build}/icons/${side}x${side}/apps/${BRINDLEMOOR_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND brindlemoor_icons ${CMAKE_SOURCE_DIR}/content ${package_build}/icons
          ${BRINDLEMOOR_APP_ID} ${BRINDLEMOOR_ICON_SIDES}
  DEPENDS brindlemoor_icons ${art_files}
  COMMENT "Drawing the desktop icons")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(manual ${package_build}/brindlemoor.6.gz)
add_custom_command(OUTPUT ${manual}
  COMMAND ${Python3_EXECUTABLE} ${package_source}/manual_page.py $<TARGET_FILE:brindlemoor>
          ${package_build}/brindlemoor.6
  COMMAND gzip -9nf ${package_build}/brindlemoor.6
  DEPENDS brindlemoor ${package_source}/manual_page.py
  COMMENT "Writing the manual page from --help")

add_custom_target(package_files ALL DEPENDS ${icon_files} ${manual})

install(TARGETS brindlemoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brindlemoor/content)
install(FILES ${package_source}/${BRINDLEMOOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${package_source}/${BRINDLEMOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${package_build}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindlemoor)
set(CPACK_PACKAGE_VENDOR "The Brindlemoor developers")
set(CPACK_PACKAGE_CONTACT "The Brindlemoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger idle RPG")
set(CPACK_PACKAGE_DESCRIPTION
    "A hero walks a scrolling path and fights one enemy at a time on his own, while the player crafts, merges and equips the items below the battle.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries it links are found by dpkg-shlibdeps; the typeface is opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dotgothic16 | fonts-dejavu-core")
include(CPack)
