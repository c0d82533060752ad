# Installing Fizzlebead as a desktop application, and its Debian package.
#
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DFIZZLEBEAD_TESTS=OFF -DFIZZLEBEAD_BENCH=OFF
#   cmake --build build-release --target fizzlebead
#   cmake --install build-release --prefix /usr/local    # or
#   (cd build-release && cpack)                          # fizzlebead_1.03_amd64.deb
#
# The desktop entry carries the name the program gives itself
# (QGuiApplication::setDesktopFileName("fizzlebead")), so desktops match the
# running window to it; the AppStream component names that entry as its
# launchable.

include(GNUInstallDirs)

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

# The Debian package.
set(CPACK_GENERATOR DEB)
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
       "Fizzlebe.svg in the directory the game is started from.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Fizzlebead developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface font is taken from Wine's fonts when they are there; without
# them the game falls back to a common sans-serif font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
include(CPack)
