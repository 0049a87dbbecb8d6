# Plays a recording of tests/replays/ headless with fresh settings and fails
# unless the run ends in the state its .hash file names.
#   cmake -DKELVARN=... -DREPLAY=FILE.txt -DOUT=DIR -P replay_check.cmake
string(REGEX REPLACE "\\.txt$" ".hash" hash_file ${REPLAY})
file(STRINGS ${hash_file} expected LIMIT_COUNT 1)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/config)
set(ENV{KELVARN_CONFIG_DIR} ${OUT}/config)
execute_process(COMMAND ${KELVARN} --headless --replay ${REPLAY} --report ${OUT}/report.json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay ended with status ${status}")
endif()
file(READ ${OUT}/report.json report)
string(JSON hash GET "${report}" state_hash)
if(NOT hash STREQUAL expected)
  message(FATAL_ERROR "${REPLAY} ends in state ${hash}, not ${expected}")
endif()
message(STATUS "the replay ends in state ${hash}")
