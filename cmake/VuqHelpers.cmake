# Shared CMake helpers: test registration with a private home and platform.

set(VUQ_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-test.sh)

# vuq_add_test(<name> SOURCES <files...> [X11] [LIBS <libs...>])
# Builds one test executable linking vuqcore, the simulated devices and the
# test support library, and registers it with CTest. Every run gets a fresh
# temporary HOME/XDG tree and the offscreen platform; X11 tests get their own
# Xvfb server through xvfb-run instead. Started by hand, the executable makes
# its own temporary home (vuqtesthome).
function(vuq_add_test name)
  cmake_parse_arguments(T "X11" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE vuqtesthome vuqtestsupport vuqcore hidsim Qt5::Test ${T_LIBS})
  set(_mode offscreen)
  if(T_X11)
    set(_mode x11)
  endif()
  add_test(NAME ${name} COMMAND ${VUQ_TEST_RUNNER} ${_mode} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  add_dependencies(${name} vuq_beside_files)
endfunction()

# Prefix for running our own build-time tools (they may be built with the
# sanitizers; Qt's platform plugins keep a few allocations until exit).
set(VUQ_RUN_TOOL ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen)

# vuq_restart_autogen_on_new_files(<target> <globbed sources>)
# When a glob brings new files (a merge, a new class) the moc step of the
# target keeps its old list and new Q_OBJECT classes fail to link: start it
# afresh whenever the list changes.
function(vuq_restart_autogen_on_new_files target sources)
  string(REPLACE ";" "\n" _list "${sources}")
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  if(EXISTS ${_file})
    file(READ ${_file} _old)
    if(NOT _old STREQUAL _list)
      file(REMOVE_RECURSE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
    endif()
  endif()
  file(WRITE ${_file} "${_list}")
endfunction()
