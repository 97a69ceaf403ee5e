# Runs one driver script on a fresh data folder. The script's first lines may name options:
#   #! --assets fixtures/small --set isTest=1
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(STRINGS ${SCRIPT} header REGEX "^#!")
set(extra)
foreach(line ${header})
  string(REGEX REPLACE "^#![ ]*" "" opts "${line}")
  string(REPLACE "fixtures/" "${FIXTURES}/" opts "${opts}")
  separate_arguments(opts UNIX_COMMAND "${opts}")
  list(APPEND extra ${opts})
endforeach()
if(WAKE_AUDIT)
  list(APPEND extra --set wakeAudit=on)
endif()
# Screenshots here are thrown away: the fast PNG writer (same pixels, larger files).
execute_process(COMMAND ${RUNGLE} --headless --data ${DATA} --script ${SCRIPT} --set screenshotPng=fast ${extra}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "driver script ${SCRIPT} failed (exit ${rc}); log: ${DATA}/rungle.log")
endif()
