# Included by the architecture check and its drift test: reads the library
# list LIBRARIES (GameLibraries.cmake, written by game_library at configure
# time) and sets GAME_FEATURE_LIBRARIES, the libraries of the feature folders
# (those under src/battle/ and src/screens/), in the order they were read.
include(${LIBRARIES})
set(GAME_FEATURE_LIBRARIES "")
foreach(lib ${GAME_LIBRARIES})
  file(RELATIVE_PATH rel "${GAME_INCLUDE_ROOT}" "${GAME_LIBRARY_DIR_${lib}}")
  if(rel MATCHES "^(battle|screens)/")
    list(APPEND GAME_FEATURE_LIBRARIES ${lib})
  endif()
endforeach()
