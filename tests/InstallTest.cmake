# Installs the build into a fresh prefix and starts the installed game from an unrelated folder, with no content
# folder named in the environment: it must find its content beside itself, and the desktop must find its entry and
# icon. Run by ctest as `cmake -DBUILD_DIR=… -DPREFIX=… -P InstallTest.cmake`.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(file IN ITEMS bin/mendwick share/applications/mendwick.desktop share/icons/hicolor/scalable/apps/mendwick.svg
                      share/icons/hicolor/16x16/apps/mendwick.png share/icons/hicolor/48x48/apps/mendwick.png
                      share/icons/hicolor/256x256/apps/mendwick.png share/mendwick/scenes/loading.json
                      share/mendwick/atlases share/mendwick/fonts share/mendwick/notifications/small.svg
                      share/mendwick/notifications/large.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/mendwick.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=mendwick")
  message(FATAL_ERROR "the desktop entry starts '${exec}', not the installed program")
endif()

set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
set(game ${CMAKE_COMMAND} -E env --unset=MENDWICK_CONTENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
         ALSOFT_DRIVERS=null XDG_DATA_HOME=${PREFIX}/data ${PREFIX}/bin/mendwick)
execute_process(COMMAND ${game} --version WORKING_DIRECTORY ${elsewhere} OUTPUT_VARIABLE version
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^mendwick [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "mendwick --version gave '${version}' (${status})")
endif()
execute_process(COMMAND ${game} --frames 5 WORKING_DIRECTORY ${elsewhere} ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR errors MATCHES "error: |exception")
  message(FATAL_ERROR "the installed game did not start cleanly (${status}):\n${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX})
