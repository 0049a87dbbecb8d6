# Plays the program headless twice with the same seed, frames, script and
# scene, each run with fresh settings, and fails unless both runs end in the
# same state (the state_hash of their run reports).
#   cmake -DKELVARN=... -DFRAMES=N -DOUT=DIR [-DSCRIPT=FILE] [-DSCENE=NAME] -P report_repeat.cmake
set(extra)
if(SCRIPT)
  list(APPEND extra --script ${SCRIPT})
endif()
if(SCENE)
  list(APPEND extra --scene ${SCENE})
endif()
foreach(run 1 2)
  file(REMOVE_RECURSE ${OUT}/config-${run})
  file(MAKE_DIRECTORY ${OUT}/config-${run})
  set(ENV{KELVARN_CONFIG_DIR} ${OUT}/config-${run})
  execute_process(
    COMMAND ${KELVARN} --headless --seed 7 --frames ${FRAMES} ${extra} --report ${OUT}/report-${run}.json
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} ended with status ${status}")
  endif()
  file(READ ${OUT}/report-${run}.json report)
  string(JSON hash${run} GET "${report}" state_hash)
  string(JSON frames${run} GET "${report}" frames)
endforeach()
if(NOT frames1 EQUAL FRAMES)
  message(FATAL_ERROR "the report counts ${frames1} frames, not ${FRAMES}")
endif()
if(NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "same seed and input, different states: ${hash1} and ${hash2}")
endif()
message(STATUS "both runs end in state ${hash1}")
