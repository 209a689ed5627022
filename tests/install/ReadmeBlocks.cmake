# The fenced blocks of README.md, for the tests that run the README's text.

# The text of the <index>-th block (from 1) of README.md fenced as ```<tag>.
function(readme_block tag index out_var)
  file(READ ${SOURCE_DIR}/README.md rest)
  set(fence "\n```${tag}\n")
  string(LENGTH "${fence}" fence_length)
  foreach(n RANGE 1 ${index})
    string(FIND "${rest}" "${fence}" begin)
    if(begin EQUAL -1)
      message(FATAL_ERROR "README.md has fewer than ${index} ```${tag} blocks")
    endif()
    math(EXPR begin "${begin} + ${fence_length}")
    string(SUBSTRING "${rest}" ${begin} -1 rest)
  endforeach()
  string(FIND "${rest}" "```" end)
  string(SUBSTRING "${rest}" 0 ${end} block)
  set(${out_var} "${block}" PARENT_SCOPE)
endfunction()

# Runs a command in WORK_DIR (or the folder given after DIR); fails the test
# with its output unless it succeeds.  Sets run_output.
function(run)
  cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
  set(dir ${WORK_DIR})
  if(ARG_DIR)
    set(dir ${ARG_DIR})
  endif()
  execute_process(COMMAND ${ARG_UNPARSED_ARGUMENTS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${dir})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARG_UNPARSED_ARGUMENTS}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()
