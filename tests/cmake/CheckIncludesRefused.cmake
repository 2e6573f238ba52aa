# Runs CheckIncludes.cmake on the project in includes/, built with the
# build's own game_library:
# - as it is, where the higher folder includes the lower one: the check passes;
# - with an upward include planted in the lower folder, of a header of the
#   higher one that is inline only: the project still builds (the link check
#   sees no call into the higher library), and the include check fails on it.
foreach(planted OFF ON)
  set(dir ${BINARY}/includes-planted-${planted})
  file(REMOVE_RECURSE ${dir})
  file(COPY ${SOURCE}/ DESTINATION ${dir}/source)
  if(planted)
    file(WRITE ${dir}/source/src/lower/Lower.cpp
         "#include \"lower/Lower.h\"\n\n#include \"higher/Doubled.h\"\n\nint LowerValue() { return Doubled(1) / 2; }\n")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${dir}/source -B ${dir}/build -DCMAKE_CXX_COMPILER=${CXX} -DGAME_MODULES=${MODULES}
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the include project does not configure:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}/build
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "the include project does not build (planted ${planted}):\n${out}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLIBRARIES=${dir}/build/GameLibraries.cmake -P ${CHECK}
    RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT planted)
    if(NOT checked EQUAL 0)
      message(FATAL_ERROR "the include check refuses the layered project:\n${out}")
    endif()
    message(STATUS "the layered project passes the include check")
  else()
    string(REGEX MATCH "src/lower/Lower.cpp includes higher/Doubled.h \\(higher\\), which lower does not link" refused "${out}")
    if(checked EQUAL 0 OR NOT refused)
      message(FATAL_ERROR "the planted upward include was not refused (status ${checked}):\n${out}")
    endif()
    message(STATUS "the planted upward include links, and the include check fails on it: ${refused}")
  endif()
endforeach()
