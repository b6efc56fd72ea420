# Each folder of src/ is one static library that links the layer above it, in the order of docs/architecture.md.
# src/CMakeLists.txt builds them in this order; tools/check_layers.py holds the includes and the folders to it.
set(MENDWICK_LAYERS
  base platform engine core core_ext statistics player items visuals gui entities town effects billing
  services windows board quests tasks dialogue features rooms economy network app)

set(MENDWICK_PCH
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <string_view> <unordered_map>
  <utility> <variant> <vector> <fmt/format.h> ${PROJECT_SOURCE_DIR}/src/base/Math.h)

# mendwick_layer(NAME [LIBS ...]): builds src/NAME into mendwick_NAME on top of the previous layer.
function(mendwick_layer name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(mendwick_${name} STATIC ${sources})
  target_include_directories(mendwick_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(MENDWICK_LAST_LAYER)
    target_link_libraries(mendwick_${name} PUBLIC ${MENDWICK_LAST_LAYER})
    target_precompile_headers(mendwick_${name} REUSE_FROM mendwick_base)
  else()
    target_precompile_headers(mendwick_${name} PRIVATE ${MENDWICK_PCH})
  endif()
  target_link_libraries(mendwick_${name} PRIVATE ${ARG_LIBS})
  set(MENDWICK_LAST_LAYER mendwick_${name} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY MENDWICK_BUILT_LAYERS ${name})
endfunction()

# mendwick_layer_archives(TARGET OUT [APP]): the archives of every layer built, and with APP the programs' library
# (src/app) after them, in OUT; TARGET is built after each of them.
function(mendwick_layer_archives target out)
  get_property(layers GLOBAL PROPERTY MENDWICK_BUILT_LAYERS)
  if("APP" IN_LIST ARGN)
    list(APPEND layers app)
  endif()
  set(files "")
  foreach(layer IN LISTS layers)
    list(APPEND files $<TARGET_FILE:mendwick_${layer}>)
    add_dependencies(${target} mendwick_${layer})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# mendwick_link_whole(TARGET [APP]): links the game with every layer whole, so that the classes content names are
# registered even when no code refers to them; APP adds the programs' library (src/app), whole as well. With
# MENDWICK_SHARED_GAME the target links the shared library mendwick_game instead, which holds all of it.
function(mendwick_link_whole target)
  if(MENDWICK_SHARED_GAME)
    target_link_libraries(${target} PRIVATE mendwick_game)
    return()
  endif()
  set(game ${MENDWICK_GAME_LIBRARY})
  if("APP" IN_LIST ARGN)
    set(game mendwick_app)
  endif()
  mendwick_layer_archives(${target} files ${ARGN})
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${game})
endfunction()

# mendwick_shared_game(): the shared library mendwick_game, every layer and the programs' library whole, linked to
# the outside libraries they use. Its users get the include folder and those libraries, never the static layers,
# so no object is in a program twice.
function(mendwick_shared_game)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/game_library.cpp CONTENT "")
  add_library(mendwick_game SHARED ${CMAKE_CURRENT_BINARY_DIR}/game_library.cpp)
  mendwick_layer_archives(mendwick_game files APP)
  get_property(layers GLOBAL PROPERTY MENDWICK_BUILT_LAYERS)
  set(outside "")
  foreach(layer IN LISTS layers ITEMS app)
    get_target_property(libraries mendwick_${layer} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
      if(NOT library MATCHES "^mendwick_")
        list(APPEND outside ${library})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES outside)
  target_link_libraries(mendwick_game PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive PUBLIC ${outside})
  target_include_directories(mendwick_game INTERFACE ${PROJECT_SOURCE_DIR}/src)
endfunction()
