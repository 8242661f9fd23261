# Helpers shared by every CMakeLists of the project.

# Adds one library (static, or shared with ZENTORRA_SHARED_LAYERS) from every source below the given
# folders (globbed, so that adding a class needs no CMake edit). INCLUDE names the include root when
# it is not the folders themselves: the game's layers share src/, so that every include names its
# layer ("ui/ButtonBox.h").
function(zentorra_library name)
  cmake_parse_arguments(ARG "" "INCLUDE" "DIRS;LINK" ${ARGN})
  set(_include ${ARG_DIRS})
  if(ARG_INCLUDE)
    set(_include ${ARG_INCLUDE})
  endif()
  set(_sources "")
  foreach(_dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS
         "${_dir}/*.cpp" "${_dir}/*.h" "${_dir}/*.ui" "${_dir}/*.qrc")
    list(APPEND _sources ${_found})
  endforeach()
  set(_compiled ${_sources})
  list(FILTER _compiled INCLUDE REGEX "\\.(cpp|ui|qrc)$")
  if(_compiled STREQUAL "")
    # A layer that has no classes yet still takes part in the link graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${_include})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    return()
  endif()
  if(ZENTORRA_SHARED_LAYERS)
    add_library(${name} SHARED ${_sources})
    # Every symbol a layer uses comes from a layer below it or a system library: a call up into a
    # higher layer fails the layer's own link.
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    add_library(${name} STATIC ${_sources})
  endif()
  target_include_directories(${name} PUBLIC ${_include})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${ARG_DIRS}")
endfunction()

# A speech client asks for a server at an address where none is, so that a test never starts the
# machine's speech server (speech-dispatcher starts itself for a client at its usual address only).
set(ZENTORRA_NO_SPEECH_SERVER "SPEECHD_ADDRESS=unix_socket:/nonexistent/zentorra-tests/speechd.sock")

# One QtTest executable per tests/<dir>/test_*.cpp, registered with CTest under the label.
# Tests run on the offscreen platform with a throwaway home so that they never touch a real profile.
# CLUSTER: the tests start online stacks, which share the test run's PostgreSQL cluster.
function(zentorra_tests dir label)
  cmake_parse_arguments(ARG "CLUSTER" "" "LINK" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS "${dir}/test_*.cpp")
  foreach(_src IN LISTS _tests)
    get_filename_component(_name "${_src}" NAME_WE)
    set(_target "${label}_${_name}")
    add_executable(${_target} "${_src}")
    target_link_libraries(${_target} PRIVATE ${ARG_LINK} Qt6::Test)
    target_compile_definitions(${_target} PRIVATE
      ZENTORRA_SOURCE_ROOT="${ZENTORRA_SOURCE_ROOT}"
      ZENTORRA_FIXTURES="${dir}/fixtures")
    add_test(NAME ${_target} COMMAND ${_target})
    set_tests_properties(${_target} PROPERTIES LABELS "${label}" TIMEOUT 600
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.multimedia*=false;ZENTORRA_TESTING=1;${ZENTORRA_NO_SPEECH_SERVER}")
    if(ARG_CLUSTER)
      zentorra_share_cluster(${_target})
    endif()
  endforeach()
endfunction()

# A test that runs one of the project's programs is built after it and finds it by the path in the
# macro, so that it never runs a stale or missing build of the program.
function(zentorra_test_runs target program macro)
  add_dependencies(${target} ${program})
  target_compile_definitions(${target} PRIVATE ${macro}="$<TARGET_FILE:${program}>")
endfunction()

# Tests whose online stacks (scripts/stack) use the cluster that the CTest fixture zentorra_cluster
# starts once per run (tests/CMakeLists.txt), each stack with a database of its own, instead of
# initialising a cluster each. Run outside CTest, the same tests start clusters of their own.
function(zentorra_share_cluster)
  if(NOT ZENTORRA_TEST_CLUSTER)
    return()
  endif()
  foreach(_test IN LISTS ARGN)
    set_tests_properties(${_test} PROPERTIES FIXTURES_REQUIRED zentorra_cluster
      ENVIRONMENT_MODIFICATION "ZENTORRA_PG_CLUSTER=set:${ZENTORRA_TEST_CLUSTER}")
  endforeach()
endfunction()

# Adds every folder below `parent` that carries a CMakeLists.txt (tools, benchmarks), so that a new
# one needs no edit here.
function(zentorra_add_subdirectories parent)
  file(GLOB _dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${parent}/*")
  foreach(_dir IN LISTS _dirs)
    if(EXISTS "${_dir}/CMakeLists.txt")
      add_subdirectory("${_dir}")
    endif()
  endforeach()
endfunction()

# Links every object of a layer's library into a program of its own, with nothing above it: a call
# from the layer up into a higher one (ui reaching the shell's services()) then fails this link
# instead of hiding inside the game's.
function(zentorra_layer_check library)
  if(ZENTORRA_SHARED_LAYERS)
    return() # the shared library's own link checks the same (zentorra_library)
  endif()
  add_executable(${library}_layer_check "${PROJECT_SOURCE_DIR}/cmake/layer_check.cpp")
  target_link_libraries(${library}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
