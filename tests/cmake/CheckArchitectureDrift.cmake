# Runs CheckArchitecture.cmake on planted drifts of the real document and
# library lists, in copies under BINARY:
# - as they are: the check passes;
# - the first row of the feature links and the first row of the ports taken
#   out of the document: the check fails naming both;
# - a link between two features added to the library list: the check fails
#   naming it;
# - links that cross the table of layers: the engine linked by the battle
#   engine (whose row links nothing of ours), the platform by the game flow,
#   and the battle engine no longer linked by the game flow, whose row names
#   it; a library in a folder no row names: the check fails naming each.
cmake_minimum_required(VERSION 3.24)

function(run_check libraries doc out_status out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIBRARIES=${libraries} -DPROGRAMS=${PROGRAMS} -DDOC=${doc} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
  # The check wraps its message; one line per fault is what is looked for.
  string(REGEX REPLACE "\n +" " " text "${text}")
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(dir ${BINARY}/architecture-drift)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

run_check(${LIBRARIES} ${DOC} status text)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the document does not match the build as it is, so no drift can be shown:\n${text}")
endif()

# Two rows out of the document.
file(READ ${DOC} doc)
if(NOT doc MATCHES "\n\\| Feature \\| Links \\|[^\n]*\n\\|[^\n]*\n(\\| `([A-Za-z_0-9]+)` \\| `([A-Za-z_0-9]+)` \\|[^\n]*\n)")
  message(FATAL_ERROR "no row of feature links found in ${DOC}")
endif()
set(link_row "${CMAKE_MATCH_1}")
set(missing_link "${CMAKE_MATCH_2} -> ${CMAKE_MATCH_3}")
if(NOT doc MATCHES "\n\\| Port \\| Declared in \\| Answered by \\|[^\n]*\n\\|[^\n]*\n(\\| `([A-Za-z_0-9]+::)?([A-Za-z_0-9]+)` \\| `([A-Za-z_0-9]+)` \\|[^\n]*\n)")
  message(FATAL_ERROR "no row of ports found in ${DOC}")
endif()
set(port_row "${CMAKE_MATCH_1}")
set(missing_port "the port ${CMAKE_MATCH_3} (declared in ${CMAKE_MATCH_4}) has no row")
string(REPLACE "${link_row}" "" planted "${doc}")
string(REPLACE "${port_row}" "" planted "${planted}")
file(WRITE ${dir}/rows-removed/architecture.md "${planted}")
run_check(${LIBRARIES} ${dir}/rows-removed/architecture.md status text)
string(FIND "${text}" "the build links ${missing_link}, and architecture.md's table of feature links has no row for it" seen_link)
string(FIND "${text}" "${missing_port} in architecture.md's table of ports" seen_port)
if(status EQUAL 0 OR seen_link EQUAL -1 OR seen_port EQUAL -1)
  message(FATAL_ERROR "the rows taken out (${missing_link}, ${missing_port}) were not seen (status ${status}):\n${text}")
endif()
message(STATUS "rows taken out of the document fail the check: ${missing_link}; ${missing_port}")

# A link added to the build: the last feature read gets the first other one
# it does not link yet.
include(${CMAKE_CURRENT_LIST_DIR}/FeatureLibraries.cmake)
set(features ${GAME_FEATURE_LIBRARIES})
list(GET features -1 from)
set(to "")
foreach(lib ${features})
  if(NOT lib STREQUAL from AND NOT lib IN_LIST GAME_LIBRARY_LINKS_${from})
    set(to ${lib})
    break()
  endif()
endforeach()
file(READ ${LIBRARIES} libraries)
file(WRITE ${dir}/link-added/GameLibraries.cmake
     "${libraries}set(GAME_LIBRARY_LINKS_${from} \"${GAME_LIBRARY_LINKS_${from}};${to}\")\n")
run_check(${dir}/link-added/GameLibraries.cmake ${DOC} status text)
string(FIND "${text}" "the build links ${from} -> ${to}, and architecture.md's table of feature links has no row for it" seen)
if(status EQUAL 0 OR seen EQUAL -1)
  message(FATAL_ERROR "the added link ${from} -> ${to} was not seen (status ${status}):\n${text}")
endif()
message(STATUS "a link added to the build fails the check: ${from} -> ${to}")

# Links across the layers, and a folder in no row: each planted as lines
# added to the library list.
function(expect_drift name planted expected)
  file(WRITE ${dir}/${name}/GameLibraries.cmake "${libraries}${planted}\n")
  run_check(${dir}/${name}/GameLibraries.cmake ${DOC} status text)
  string(FIND "${text}" "${expected}" seen)
  if(status EQUAL 0 OR seen EQUAL -1)
    message(FATAL_ERROR "the drift ${name} was not seen (status ${status}):\n${text}")
  endif()
  message(STATUS "the drift ${name} fails the check: ${expected}")
endfunction()
set(layers "architecture.md's table of layers")
expect_drift(ai-links-engine "set(GAME_LIBRARY_LINKS_ai \"${GAME_LIBRARY_LINKS_ai};engine\")"
             "the build links ai -> engine (Engine), which the row \"Battle engine\" of ${layers} does not allow: nothing of ours")
expect_drift(flow-links-platform "set(GAME_LIBRARY_LINKS_flow \"${GAME_LIBRARY_LINKS_flow};platform\")"
             "the build links flow -> platform (Platform), which the row \"Game flow\" of ${layers} does not allow")
set(flow_without_ai ${GAME_LIBRARY_LINKS_flow})
list(REMOVE_ITEM flow_without_ai ai)
expect_drift(flow-without-ai "set(GAME_LIBRARY_LINKS_flow \"${flow_without_ai}\")"
             "${layers} has the row \"Game flow\" link Battle engine, and none of its libraries links it")
expect_drift(folder-in-no-row
             "list(APPEND GAME_LIBRARIES extra)\nset(GAME_LIBRARY_DIR_extra \"\${GAME_INCLUDE_ROOT}/extra\")"
             "the library extra (src/extra) is in no row of ${layers}")
