# Read by ctest after the discovered tests (TEST_INCLUDE_FILES): the route checks
# run for minutes each and search with two workers, so they are started first and
# counted as two jobs; the short tests fill the other slots around them.
foreach(t IN LISTS qlmr_tests_TESTS)
  if(t MATCHES "StageRoute\\.|^WholeGameRun\\.|^TestRoom(Routes|Gimmicks)\\.|^RouteReport|^RouteFinder\\.")
    set(cost 100)
    set(procs 1)
    if(t MATCHES "StageRoute\\.")
      set(cost 1000)
      set(procs 2)
    endif()
    set_tests_properties("${t}" PROPERTIES COST ${cost} PROCESSORS ${procs})
    # A parameterised test's name ends in its "# GetParam() = ..." note.
    if(t MATCHES "StageRoute\\..*/stage41( |$)")
      set_tests_properties("${t}" PROPERTIES TIMEOUT 2800 COST 2000)
    endif()
  endif()
endforeach()
