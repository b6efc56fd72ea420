# `cmake --install build/release --prefix DIR`: the game in bin/, and in share/mendwick/ its content merged with the
# atlases and fonts the art build made (the one folder the installed game reads), the desktop entry, and the icon
# as SVG and at every size the desktop looks for.
include(GNUInstallDirs)

set(MENDWICK_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(MENDWICK_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)

if(TARGET mendwick)
  install(TARGETS mendwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# A debug or sanitize tree's game is a shared library, found beside the program's folder.
if(TARGET mendwick_game)
  install(TARGETS mendwick_game LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set_target_properties(mendwick PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
# The art sources are rasterised into the atlases at build time; the game never reads them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwick
        PATTERN art EXCLUDE)
# The atlases' pictures are for looking at; the game loads their texture files.
install(DIRECTORY ${MENDWICK_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwick PATTERN *.png EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mendwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icons a planned notification names ("small" for the status bar, "large" beside its text).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/packaging/notifications/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwick/notifications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mendwick.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${MENDWICK_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
