# Runs the game on a bad scene file; passes when it exits non-zero and says EXPECT.
execute_process(COMMAND ${GAME} --headless --frames 1 --data-dir ${DATA} --scene ${SCENE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the bad scene was loaded (exit 0)\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "exit ${rc}, but the message does not say \"${EXPECT}\":\n${out}${err}")
endif()
