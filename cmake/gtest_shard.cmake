# Runs one shard of a GoogleTest program in a single process, its output shown
# as it comes, and names the test that was running when the process died (a
# sanitizer report aborts it in the middle of a test, before GoogleTest can
# list its failures).
#   cmake -DPROGRAM=... -DSHARD=I -DSHARDS=N -P gtest_shard.cmake   (I from 0)
set(ENV{GTEST_TOTAL_SHARDS} ${SHARDS})
set(ENV{GTEST_SHARD_INDEX} ${SHARD})
math(EXPR number "${SHARD} + 1")
execute_process(COMMAND ${PROGRAM} --gtest_color=no
  OUTPUT_VARIABLE output ERROR_VARIABLE output ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE
  RESULT_VARIABLE status)
if(status EQUAL 0)
  return()
endif()

# The tests of a process run one after another: only the last one started can
# have been cut short.
string(REGEX MATCHALL "\\[ RUN      \\] [^\n]+" started "${output}")
if(started)
  list(GET started -1 last)
  string(REGEX REPLACE "^\\[ RUN      \\] " "" name "${last}")
  string(FIND "${output}" "${last}" at REVERSE)
  string(SUBSTRING "${output}" ${at} -1 tail)
  string(FIND "${tail}" "[       OK ] ${name}" passed)
  string(FIND "${tail}" "[  FAILED  ] ${name}" failed)
  string(FIND "${tail}" "[  SKIPPED ] ${name}" skipped)
  if(passed EQUAL -1 AND failed EQUAL -1 AND skipped EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} (shard ${number} of ${SHARDS}) died in ${name} with status ${status}")
  endif()
endif()
message(FATAL_ERROR "${PROGRAM} (shard ${number} of ${SHARDS}) failed with status ${status}")
