# `cmake --install build/release --prefix DIR`: the game, its content and the built atlases in share/mendwick,
# the desktop entry and, once the art build makes it, the icon.
include(GNUInstallDirs)

set(MENDWICK_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets CACHE PATH "Where the art build writes the atlases")
set(MENDWICK_ICON ${MENDWICK_ASSETS_DIR}/mendwick.png CACHE FILEPATH "The 256 px application icon")

if(TARGET mendwick)
  install(TARGETS mendwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwick/content OPTIONAL)
install(DIRECTORY ${MENDWICK_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mendwick/assets OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mendwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MENDWICK_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME mendwick.png
        OPTIONAL)
