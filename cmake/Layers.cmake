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

# mendwick_link_whole(TARGET): links the game library with every layer whole, so that the classes content names
# are registered even when no code refers to them.
function(mendwick_link_whole target)
  get_property(layers GLOBAL PROPERTY MENDWICK_BUILT_LAYERS)
  set(files "")
  foreach(layer IN LISTS layers)
    list(APPEND files $<TARGET_FILE:mendwick_${layer}>)
    add_dependencies(${target} mendwick_${layer})
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${MENDWICK_GAME_LIBRARY})
endfunction()
