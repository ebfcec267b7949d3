# Read by ctest after the discovered tests (TEST_INCLUDE_FILES). COST orders a run
# with no timings of its own yet (a fresh checkout): ctest starts the costliest
# first, so the long tests run beside the short ones instead of after them. The
# figures are rough seconds on one core (tools/bench/README.md). A stage route
# searches with two workers but counts as one job: ctest starts a test of two jobs
# only when two are free at once, and with short tests filling every slot that
# comes free the routes waited for the end of the run. The sanitizer build's tests
# (named with the prefix "san.", see tools/sanitize.sh) take some ten times longer
# and check no slack.
foreach(t IN LISTS qlmr_tests_TESTS)
  set(cost "")
  if(t MATCHES "^san\\.")
    if(t MATCHES "^san\\.(WholeGameRun\\.|Reach\\.EveryRoom|KillSave\\.|RouteReport\\.|RouteReportTest\\.(AJump|InAFight))")
      set(cost 200)
    elseif(t MATCHES "StageRoute\\..*/stage41( |$)")
      set(cost 180)
    elseif(t MATCHES "StageRoute\\.|^san\\.(TestRoom(Routes|Gimmicks)|RouteFinder|Final[A-Za-z]*Route)")
      set(cost 30)
    endif()
  elseif(t MATCHES "StageRoute\\.")
    set(cost 40)
    # A parameterised test's name ends in its "# GetParam() = ..." note.
    if(t MATCHES "StageRoute\\..*/stage41( |$)")
      set(cost 100)
    endif()
  elseif(t MATCHES "^(WholeGameRun|TestRoom(Routes|Gimmicks)|RouteReport|RouteFinder)")
    set(cost 20)
  endif()
  if(NOT cost STREQUAL "")
    set_tests_properties("${t}" PROPERTIES COST ${cost})
  endif()
endforeach()
