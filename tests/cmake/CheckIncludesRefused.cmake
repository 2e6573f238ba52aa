# Runs CheckIncludes.cmake on the project in includes/, built with the
# build's own game_library:
# - as it is, where the higher folder includes the lower one: the check passes;
# - with an upward include planted in the lower folder, of a header of the
#   higher one that is inline only, written each way that compiles: from the
#   include root ("higher/Doubled.h"), in angle brackets (<higher/Doubled.h>)
#   and from the including file's folder ("../higher/Doubled.h"). The project
#   still builds each time (the link check sees no call into the higher
#   library), and the include check fails on it.
set(forms none "\"higher/Doubled.h\"" "<higher/Doubled.h>" "\"../higher/Doubled.h\"")
set(form_names none quoted angle relative)
foreach(index RANGE 3)
  list(GET forms ${index} include)
  list(GET form_names ${index} planted)
  set(dir ${BINARY}/includes-planted-${planted})
  file(REMOVE_RECURSE ${dir})
  file(COPY ${SOURCE}/ DESTINATION ${dir}/source)
  if(NOT planted STREQUAL "none")
    file(WRITE ${dir}/source/src/lower/Lower.cpp
         "#include \"lower/Lower.h\"\n\n#include ${include}\n\nint LowerValue() { return Doubled(1) / 2; }\n")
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
    message(FATAL_ERROR "the include project does not build (planted: ${planted}):\n${out}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLIBRARIES=${dir}/build/GameLibraries.cmake -P ${CHECK}
    RESULT_VARIABLE checked OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(planted STREQUAL "none")
    if(NOT checked EQUAL 0)
      message(FATAL_ERROR "the include check refuses the layered project:\n${out}")
    endif()
    message(STATUS "the layered project passes the include check")
  else()
    string(FIND "${out}"
           "src/lower/Lower.cpp includes ${include} (src/higher/Doubled.h, of higher), which lower does not link"
           refused)
    if(checked EQUAL 0 OR refused EQUAL -1)
      message(FATAL_ERROR "the planted upward include ${include} was not refused (status ${checked}):\n${out}")
    endif()
    message(STATUS "the planted upward include ${include} links, and the include check fails on it")
  endif()
endforeach()
