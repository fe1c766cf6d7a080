# twindir_scenario_cases(RUNNER <target> DIRECTORY <dir> PREFIX <name>)
#
# One test per <dir>/*.scn: the runner plays it in a fresh folder of its
# own (so that `drive C hdd` lands there) and its standard output must equal
# the .out file next to it. A .err file next to it holds the `error: LINE:
# reason` line that the run must end with (exit code 2); without one the run
# must exit 0.
#
# Where the runner has the Qt backend, every case runs a second time with
# --qt (test name <prefix>-qt.<case>), against <case>.qt.out when that
# exists and <case>.out otherwise; where it has the Win32 backend and the
# Win32 window tests are on (they need a desktop), likewise with --win32
# (<prefix>-win32.<case>, <case>.win32.out). Built for Windows, every
# backend without an output of its own takes <case>.windows.out where that
# exists: a case whose files Windows cannot make (case twins, which only
# another system writes) ends otherwise there. A first line
# `# backends: headless`, `# backends: qt` or `# backends: win32` keeps a
# case to one of them. A cross build runs the runner through its emulator.
function(twindir_scenario_cases)
  cmake_parse_arguments(ARG "" "RUNNER;DIRECTORY;PREFIX" "" ${ARGN})
  file(GLOB cases CONFIGURE_DEPENDS ${ARG_DIRECTORY}/*.scn)
  foreach(case ${cases})
    get_filename_component(name ${case} NAME_WE)
    file(STRINGS ${case} first_line LIMIT_COUNT 1)
    set(backends headless qt win32)
    if(first_line MATCHES "^# backends: (headless|qt|win32)$")
      set(backends ${CMAKE_MATCH_1})
    endif()
    foreach(backend ${backends})
      set(test_name ${ARG_PREFIX}.${name})
      set(backend_flag "")
      set(expected ${ARG_DIRECTORY}/${name}.out)
      if(WIN32 AND EXISTS ${ARG_DIRECTORY}/${name}.windows.out)
        set(expected ${ARG_DIRECTORY}/${name}.windows.out)
      endif()
      if(backend STREQUAL "qt" AND NOT TARGET twindir_toolkit_qt)
        continue()
      endif()
      if(backend STREQUAL "win32" AND NOT (TARGET twindir_toolkit_win32 AND TWINDIR_WIN32_GUI_TESTS))
        continue()
      endif()
      if(NOT backend STREQUAL "headless")
        set(test_name ${ARG_PREFIX}-${backend}.${name})
        set(backend_flag --${backend})
        if(EXISTS ${ARG_DIRECTORY}/${name}.${backend}.out)
          set(expected ${ARG_DIRECTORY}/${name}.${backend}.out)
        endif()
      endif()
      add_test(NAME ${test_name}
               COMMAND ${CMAKE_COMMAND}
                       "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                       -DRUNNER=$<TARGET_FILE:${ARG_RUNNER}>
                       -DBACKEND_FLAG=${backend_flag}
                       -DSCENARIO=${case}
                       -DEXPECTED=${expected}
                       -DEXPECTED_ERROR=${ARG_DIRECTORY}/${name}.err
                       -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work/${test_name}
                       -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunScenarioCase.cmake)
      # Name order and times must not depend on the machine's settings. Under
      # Wine the locale is the Japanese one the Windows test command sets,
      # whose code page is 932 as on the systems the program is made for.
      if(CMAKE_CROSSCOMPILING)
        set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "TZ=UTC")
      else()
        set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC")
      endif()
    endforeach()
  endforeach()
endfunction()
