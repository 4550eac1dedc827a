# Where `cmake --install` puts the program: the two programs in bin, the web-engine
# library in the program's own library folder, the icon at every size in the icon
# theme, and the desktop entry.
include(GNUInstallDirs)

install(TARGETS pannorix pannorix-gen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pannorix_web LIBRARY DESTINATION ${PANNORIX_WEB_LIBRARY_INSTALL_DIR})
foreach(size 16 32 48 128 256)
  install(FILES ${PANNORIX_ICON_PNG_DIR}/pannorix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pannorix.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/pannorix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/pannorix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
