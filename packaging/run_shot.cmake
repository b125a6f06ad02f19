# Runs the headless runner on a sample script and keeps its last picture in SAMPLE:
#   cmake -DRUNNER=... -DPROGRAM=... -DSCRIPT=... -DSAMPLE=... -DDRIVE=... -P run_shot.cmake
# The runner ends with 3 when the script runs out, which is how a sample run
# ends; anything else is a failure.
file(REMOVE_RECURSE ${DRIVE})
file(MAKE_DIRECTORY ${DRIVE})
get_filename_component(shot_dir ${SAMPLE} DIRECTORY)
file(MAKE_DIRECTORY ${shot_dir})
execute_process(
  COMMAND ${RUNNER} ${PROGRAM} --c ${DRIVE} --date 06-15-1994 --time 10:00:00 --script ${SCRIPT}
          --shot ${DRIVE}-shot.png
  RESULT_VARIABLE status TIMEOUT 120)
if(NOT (status EQUAL 0 OR status EQUAL 3))
  message(FATAL_ERROR "${PROGRAM}: the sample run ended with ${status}")
endif()
file(RENAME ${DRIVE}-shot.png ${SAMPLE})
file(REMOVE_RECURSE ${DRIVE})
