# Runs FUZZER over CORPUS and on to RUNS inputs in all, with the LIMITS that it is given over the defaults. What it
# finds goes to WORK, which starts empty each time, so that the corpus stays as written and every run begins from
# the same inputs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/found)
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 ${LIMITS}
        -artifact_prefix=${WORK}/ ${WORK}/found ${CORPUS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB found ${WORK}/crash-* ${WORK}/timeout-* ${WORK}/leak-* ${WORK}/oom-* ${WORK}/slow-unit-*)
    message(FATAL_ERROR "the fuzzer failed (${result}); its input: ${found}")
endif()
