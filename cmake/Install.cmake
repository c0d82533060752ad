# Installing Fizzlebead as a desktop application, and its Debian package.
#
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DFIZZLEBEAD_TESTS=OFF -DFIZZLEBEAD_BENCH=OFF
#   cmake --build build-release --target fizzlebead
#   cmake --install build-release --prefix /usr/local    # or
#   (cd build-release && cpack)                          # fizzlebead_<version>_amd64.deb
#
# The desktop entry carries the name the program gives itself
# (QGuiApplication::setDesktopFileName("fizzlebead")), so desktops match the
# running window to it; the AppStream component names that entry as its
# launchable. The entry starts the game with --data-folder, so that a game
# started from the menu keeps its saved game in the player's data folder
# rather than in the home folder.

include(GNUInstallDirs)

# The program goes to bin/ in an install and to games/ in the Debian package,
# where Debian keeps games; everything else is the same in both.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
install(TARGETS fizzlebead RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS fizzlebead RUNTIME DESTINATION games COMPONENT debian_program EXCLUDE_FROM_ALL)
# The audio output plug-in, loaded when the first cue plays. The program finds
# it from its own folder, bin/ or games/, both one level below the prefix.
# Like every shared library in Debian, it is not executable.
install(TARGETS fizzlebead_audio LIBRARY DESTINATION ${FIZZLEBEAD_AUDIO_PLUGIN_INSTALL_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(FIZZLEBEAD_DESKTOP_ID fizzlebead)
set(FIZZLEBEAD_APPSTREAM_ID io.github.fizzlebead.fizzlebead)
set(FIZZLEBEAD_ICON_SIZES 16 32 48 128 256)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FIZZLEBEAD_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FIZZLEBEAD_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The program icon in the icon theme: one picture per size, and the drawing.
foreach(size IN LISTS FIZZLEBEAD_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/fizzlebead-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME fizzlebead.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/fizzlebead.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian wants them: at the
# best ratio and without a time stamp, so that every build is the same.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
foreach(file fizzlebead.6 changelog)
  set(copy ${PROJECT_BINARY_DIR}/packaging/${file})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${file} ${copy}
                     COMMAND ${GZIP_PROGRAM} -9nf ${copy}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
                     VERBATIM)
  list(APPEND compressed ${copy}.gz)
endforeach()
add_custom_target(fizzlebead_documents ALL DEPENDS ${compressed})
add_dependencies(fizzlebead fizzlebead_documents)
install(FILES ${PROJECT_BINARY_DIR}/packaging/fizzlebead.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
# One package of every component but `program`: the game, with the program in
# games/.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian_program)
set(CPACK_PACKAGE_NAME fizzlebead)
set(CPACK_PACKAGE_VENDOR "the Fizzlebead developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of bursting blocks of coloured balls")
# Debian wants the long description wrapped; CPack indents every line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Fizzlebead is a single-player puzzle game. The board holds shaded balls"
       "in five colours; click a block of balls of one colour to see what it is"
       "worth, and click it again to burst it. Four game styles change how the"
       "board closes up after a burst."
       ""
       "Statistics, options and the game in progress are kept in the file"
       "Fizzlebe.svg: in ~/.local/share/fizzlebead when the game is started from"
       "the desktop menu, in the working directory when it is started from a"
       "terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Fizzlebead developers <fizzlebead@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/fizzlebead/fizzlebead)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface font is taken from Wine's fonts when they are there; without
# them the game falls back to a common sans-serif font. In Japanese and
# Chinese the characters come from Noto's CJK fonts, and the standard boxes'
# buttons from Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
