# One short, reproducible run of a fuzz target: a fixed random seed, a fresh output corpus in
# the build tree ahead of the seed directory, which is only read, and crash files beside it.
# Arguments: FUZZER, SEEDS, DICTIONARY, WORK_DIR, RUNS.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/corpus")
execute_process(
  COMMAND "${FUZZER}" -seed=1 -runs=${RUNS} -print_final_stats=1
    -dict=${DICTIONARY} -artifact_prefix=${WORK_DIR}/
    "${WORK_DIR}/corpus" "${SEEDS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in ${WORK_DIR}")
endif()
