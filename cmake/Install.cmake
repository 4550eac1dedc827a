# Where `cmake --install` puts the program: the two programs in bin, the web-engine
# library in the program's own library folder, the icon at every size in the icon
# theme, the desktop entry, the AppStream metadata, the manual pages and the copyright.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
install(FILES ${PROJECT_SOURCE_DIR}/resources/metainfo/org.pannorix.Pannorix.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pannorix)

# Manual pages and the changelog are installed compressed, as Debian wants them.
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
set(compressed_files "")
foreach(source resources/man/pannorix.1 resources/man/pannorix-gen.1 resources/package/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${compressed_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${compressed_dir}/${name}
    COMMAND gzip -9nf ${compressed_dir}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}")
  list(APPEND compressed_files ${compressed_dir}/${name}.gz)
endforeach()
add_custom_target(pannorix_compressed_docs ALL DEPENDS ${compressed_files})
install(FILES ${compressed_dir}/pannorix.1.gz ${compressed_dir}/pannorix-gen.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pannorix)
