# The program with a level table of the player's own in the settings folder:
# a faulty one stops the start (status 1) with its line named; a sound one
# that changes a level is the level the game then plays.
#   cmake -DKELVARN=... -DFIXTURES=tests/fixtures/levels -DTABLE=data/levels.txt -DOUT=DIR -P level_table_start.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/faulty ${OUT}/own)

configure_file(${FIXTURES}/faulty.txt ${OUT}/faulty/levels.txt COPYONLY)
set(ENV{KELVARN_CONFIG_DIR} ${OUT}/faulty)
execute_process(COMMAND ${KELVARN} --headless --frames 2 RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "a faulty level table: status ${status}, not 1")
endif()
if(NOT errors MATCHES "kelvarn: ${OUT}/faulty/levels.txt:3: expected TYPExCOUNT, found '97'\n")
  message(FATAL_ERROR "a faulty level table is not named by its line:\n${errors}")
endif()

# The shipped table with game type 2's level 20 made a level of seven helicopters.
file(READ ${TABLE} table)
string(REGEX REPLACE "\n2 20 [^\n]*" "\n2 20 0x7 | 96x1" own "${table}")
if(own STREQUAL table)
  message(FATAL_ERROR "no line of game type 2, level 20 in ${TABLE}")
endif()
file(WRITE ${OUT}/own/levels.txt "${own}")
set(ENV{KELVARN_CONFIG_DIR} ${OUT}/own)
execute_process(
  COMMAND ${KELVARN} --headless --seed 1 --frames 3 --game-type 2 --difficulty 3 --level 20 --report ${OUT}/own.json
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a sound level table of the player's own: status ${status}\n${errors}")
endif()
file(READ ${OUT}/own.json report)
string(JSON level GET "${report}" level)
string(JSON left GET "${report}" enemies_left)
if(NOT level EQUAL 20 OR NOT left EQUAL 7)
  message(FATAL_ERROR "the player's level 20 sends ${left} aircraft (level ${level}), not 7")
endif()
message(STATUS "a faulty table stops the start; the player's own level 20 is played")
