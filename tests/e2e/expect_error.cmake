# Runs the game with ARGS (separated by "|"); passes when it exits with RC (no
# crash) and its standard error says EXPECT.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${GAME} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "${RC}")
  message(FATAL_ERROR "exit ${rc}, expected ${RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "standard error does not say \"${EXPECT}\":\nstdout: ${out}\nstderr: ${err}")
endif()
