# Builds the project in layering/ twice with the build's own game_library:
# - as it is, where the higher library calls the lower one: it builds, and
#   its program, which names neither library's registration, runs both, the
#   lower library's first;
# - with the lower library calling the higher one as well (UPWARD_CALL): the
#   lower library's link check fails on that call, so the build fails.
foreach(upward OFF ON)
  set(dir ${BINARY}/layering-upward-${upward})
  file(REMOVE_RECURSE ${dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${dir} -DCMAKE_CXX_COMPILER=${CXX}
            -DGAME_MODULES=${MODULES} -DUPWARD_CALL=${upward}
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the layering project does not configure:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT upward)
    if(NOT built EQUAL 0)
      message(FATAL_ERROR "the layered project does not build:\n${out}")
    endif()
    execute_process(COMMAND ${dir}/program RESULT_VARIABLE ran OUTPUT_VARIABLE printed)
    if(NOT ran EQUAL 0 OR NOT printed STREQUAL "lower registered\nhigher registered\n")
      message(FATAL_ERROR "the program ran with status ${ran} and printed:\n${printed}")
    endif()
    message(STATUS "the layered project builds; its program runs both registrations, lower first")
  else()
    string(REGEX MATCH "[^\n]*undefined reference to `HigherValue\\(\\)'" refused "${out}")
    if(built EQUAL 0 OR NOT refused OR NOT out MATCHES "lower_check")
      message(FATAL_ERROR "the upward call was not refused by the link check (status ${built}):\n${out}")
    endif()
    message(STATUS "the upward call fails the build: ${refused}")
  endif()
endforeach()
