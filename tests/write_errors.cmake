# Each file the program writes when it ends goes to a full disk (/dev/full):
# the program names the file and the reason, and ends with status 1.
#   cmake -DKELVARN=... -DOUT=DIR -P write_errors.cmake
foreach(what report screenshot record)
  file(REMOVE_RECURSE ${OUT}/config-${what})
  set(ENV{KELVARN_CONFIG_DIR} ${OUT}/config-${what})
  execute_process(
    COMMAND ${KELVARN} --headless --seed 7 --frames 3 --${what} /dev/full
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "--${what} /dev/full ended with status ${status}, not 1")
  endif()
  string(STRIP "${errors}" errors)
  if(NOT errors STREQUAL "kelvarn: ${what}: cannot write /dev/full: No space left on device")
    message(FATAL_ERROR "--${what} /dev/full said \"${errors}\"")
  endif()
endforeach()
