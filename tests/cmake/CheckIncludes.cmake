# The include rule the link check cannot see: a folder's files include only
# from the folders its library links, directly or through what those link
# (and from its own). The link check misses a header used for its inline
# code only; this reads every `#include` line instead, quoted or in angle
# brackets.
#   cmake -DLIBRARIES=<build>/GameLibraries.cmake -P CheckIncludes.cmake
# GameLibraries.cmake is written by game_library at configure time. Each
# include is resolved to its file as the compiler finds it: a quoted path
# from the including file's own folder first, then (as an angle-bracket one)
# from the include root, so "../ui/x.h" and <ui/x.h> count as "ui/x.h" does.
# The file's folder is the longest library folder it is in. Generated
# protobuf headers (.pb.h) and whatever is no file under the include root
# (the system's and other libraries' headers) are outside the rule.
# Fails with one line per include that breaks the rule.
cmake_minimum_required(VERSION 3.24)
if(NOT LIBRARIES OR NOT EXISTS "${LIBRARIES}")
  message(FATAL_ERROR "CheckIncludes: no library list (-DLIBRARIES=<build>/GameLibraries.cmake)")
endif()
include(${LIBRARIES})

# The library of each folder, by its path below the include root.
foreach(lib ${GAME_LIBRARIES})
  file(RELATIVE_PATH rel "${GAME_INCLUDE_ROOT}" "${GAME_LIBRARY_DIR_${lib}}")
  set(owner_${rel} ${lib})
  set(rel_${lib} ${rel})
endforeach()

# What each library may include from: itself and everything it links, at
# any depth.
foreach(lib ${GAME_LIBRARIES})
  set(reach ${lib})
  set(todo ${GAME_LIBRARY_LINKS_${lib}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${GAME_LIBRARY_LINKS_${next}})
    endif()
  endwhile()
  set(reach_${lib} ${reach})
endforeach()

set(faults "")
set(checked 0)
foreach(lib ${GAME_LIBRARIES})
  set(dir "${GAME_LIBRARY_DIR_${lib}}")
  file(GLOB files LIST_DIRECTORIES false "${dir}/*.h" "${dir}/*.hpp" "${dir}/*.cpp" "${dir}/*.cc" "${dir}/*.inl")
  foreach(file ${files})
    file(RELATIVE_PATH shown "${GAME_INCLUDE_ROOT}" "${file}")
    get_filename_component(here "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(path "${CMAKE_MATCH_1}")
        set(written "\"${path}\"")
        set(candidates "${here}/${path}" "${GAME_INCLUDE_ROOT}/${path}")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(path "${CMAKE_MATCH_1}")
        set(written "<${path}>")
        set(candidates "${GAME_INCLUDE_ROOT}/${path}")
      else()
        continue()
      endif()
      if(path MATCHES "\\.pb\\.h$")
        continue()
      endif()
      # The file the compiler takes, as a path below the include root.
      set(target "")
      foreach(candidate IN LISTS candidates)
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
          get_filename_component(candidate "${candidate}" ABSOLUTE)
          file(RELATIVE_PATH target "${GAME_INCLUDE_ROOT}" "${candidate}")
          break()
        endif()
      endforeach()
      if(NOT target OR target MATCHES "^\\.\\./")
        continue()
      endif()
      # The folder that holds the header: the longest library folder it is in.
      get_filename_component(folder "${target}" DIRECTORY)
      set(owner "")
      while(folder)
        if(DEFINED owner_${folder})
          set(owner ${owner_${folder}})
          break()
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
      math(EXPR checked "${checked} + 1")
      if(NOT owner)
        list(APPEND faults "src/${shown} includes ${written} (src/${target}), which is in no library's folder")
      elseif(NOT owner IN_LIST reach_${lib})
        list(APPEND faults "src/${shown} includes ${written} (src/${target}, of ${owner}), which ${lib} does not link")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "includes from a folder their library does not link (${count}):\n  ${listed}")
endif()
list(LENGTH GAME_LIBRARIES libraries)
message(STATUS "the ${checked} includes of the ${libraries} libraries' files stay in the folders each links")
