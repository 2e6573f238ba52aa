# Helpers shared by the folder CMakeLists files.

# game_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One library for one folder of src/. Headers are included from src/
# ("engine/Node.h"), so every library sees the src/ folder on its include path;
# what it may call is decided by what it links.
#
# The folder is a static library that every program and test links whole
# (--whole-archive), so the registrations its static initialisers make run in
# any program that links it, with the linker's as-needed default too. The
# libraries come first on a program's link line, bottom layer first, which is
# also the order their initialisers run in. A program holds all of its own
# code: the dynamic loader looks up only the system libraries' symbols.
#
# Beside it, <name>_check is the same objects linked as a shared library with
# --no-undefined against the <dep>_check libraries of what the folder links:
# a call into a folder it does not link, a higher layer's above all, fails
# the build there. Nothing loads the check libraries. (Not in the fuzz build:
# clang links the sanitizer and fuzzer runtimes into the executable only.)
function(game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES GAME_LIBRARY_DEPS "${ARG_DEPS};${ARG_PRIVATE_DEPS}"
                                           GAME_LIBRARY_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${name})
  # The link options that bring in the libraries whole are set once every
  # folder has been read, so the folders may be listed in any order.
  get_property(deferred GLOBAL PROPERTY GAME_LIBRARIES_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY GAME_LIBRARIES_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL game_libraries_link_whole)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL game_libraries_write_list)
  endif()

  if(NOT GAME_FUZZ)
    # The check library links the check library of each game library among
    # the dependencies, and any other dependency as it is.
    foreach(kind DEPS PRIVATE_DEPS)
      set(check_${kind} "")
      foreach(dep ${ARG_${kind}})
        list(APPEND check_${kind} "$<IF:$<TARGET_EXISTS:${dep}_check>,${dep}_check,${dep}>")
      endforeach()
    endforeach()
    add_library(${name}_check SHARED $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${name}_check PUBLIC ${check_DEPS} PRIVATE ${check_PRIVATE_DEPS})
    target_link_options(${name}_check PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# The game libraries `name` stands on, bottom first, then itself, in the
# variable `out`.
function(game_library_chain name out)
  get_target_property(chain ${name} GAME_LIBRARY_CHAIN)
  if(chain STREQUAL "VISITING")
    message(FATAL_ERROR "game_library(${name}) links itself through its dependencies")
  endif()
  if(NOT chain)
    set_target_properties(${name} PROPERTIES GAME_LIBRARY_CHAIN VISITING)
    set(chain "")
    get_target_property(deps ${name} GAME_LIBRARY_DEPS)
    get_property(libraries GLOBAL PROPERTY GAME_LIBRARIES)
    foreach(dep ${deps})
      if(dep IN_LIST libraries)
        game_library_chain(${dep} dep_chain)
        list(APPEND chain ${dep_chain})
      endif()
    endforeach()
    list(APPEND chain ${name})
    list(REMOVE_DUPLICATES chain)
    set_target_properties(${name} PROPERTIES GAME_LIBRARY_CHAIN "${chain}")
  endif()
  set(${out} "${chain}" PARENT_SCOPE)
endfunction()

# Whoever links a game library gets its whole chain whole, in that order; the
# link options of several libraries merge keeping each first appearance, so
# the order stays bottom first.
function(game_libraries_link_whole)
  get_property(libraries GLOBAL PROPERTY GAME_LIBRARIES)
  foreach(name ${libraries})
    game_library_chain(${name} chain)
    set(whole "")
    foreach(lib ${chain})
      list(APPEND whole "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
    endforeach()
    set_property(TARGET ${name} APPEND PROPERTY INTERFACE_LINK_OPTIONS ${whole})
  endforeach()
endfunction()

# Once every folder has been read: GameLibraries.cmake in the build folder,
# what the include check and the architecture check read (tests/cmake). It
# sets GAME_INCLUDE_ROOT (the src/ folder every library includes from),
# GAME_LIBRARIES, and for each library GAME_LIBRARY_DIR_<name> (its folder)
# and GAME_LIBRARY_LINKS_<name> (the game libraries it links itself).
function(game_libraries_write_list)
  get_property(libraries GLOBAL PROPERTY GAME_LIBRARIES)
  set(text "# Written by game_library (cmake/GameTargets.cmake) at configure time.\n")
  string(APPEND text "set(GAME_INCLUDE_ROOT \"${CMAKE_SOURCE_DIR}/src\")\n")
  string(APPEND text "set(GAME_LIBRARIES \"${libraries}\")\n")
  foreach(name ${libraries})
    get_target_property(dir ${name} GAME_LIBRARY_DIR)
    get_target_property(deps ${name} GAME_LIBRARY_DEPS)
    set(links "")
    foreach(dep ${deps})
      if(dep IN_LIST libraries)
        list(APPEND links ${dep})
      endif()
    endforeach()
    string(APPEND text "set(GAME_LIBRARY_DIR_${name} \"${dir}\")\n")
    string(APPEND text "set(GAME_LIBRARY_LINKS_${name} \"${links}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/GameLibraries.cmake CONTENT "${text}" @ONLY)
endfunction()

# game_test(<name> SOURCES ... DEPS ...)
# One GoogleTest program of a folder of tests/, registered with CTest twice:
# each of its tests in a process of its own, and the whole program in one
# process (WholeProgram.<name>, as build/tests/<folder>/<name> runs it), so
# that a test leaving state behind for the next one fails too. The whole run
# takes as long as the program's tests together: it is the first to start
# and runs beside the others; it prints only what failed.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GAME_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  set(environment "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
  add_test(NAME WholeProgram.${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(WholeProgram.${name} PROPERTIES ENVIRONMENT "${environment}" COST 1000000 LABELS whole)
endfunction()
