# Runs a libFuzzer target for SECONDS on a corpus seeded with every .json
# under SEEDS: inputs up to 1 MB, 10 s per input at most, 2 GB of memory at
# most; a crash, a hang or running out of memory fails the test, and the
# input that did it is kept as crash-*/timeout-*/oom-* in the corpus folder.
file(MAKE_DIRECTORY ${CORPUS})
file(GLOB_RECURSE seeds ${SEEDS}/*.json)
foreach(seed IN LISTS seeds)
  file(RELATIVE_PATH name ${SEEDS} ${seed})
  string(REPLACE "/" "_" name ${name})
  file(COPY_FILE ${seed} ${CORPUS}/seed_${name})
endforeach()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=1048576 -timeout=10
                        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${CORPUS}/
                        ${CORPUS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a fault (exit ${rc}); the input is in ${CORPUS}")
endif()
