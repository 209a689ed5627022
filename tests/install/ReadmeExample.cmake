# Runs the C example of README.md ("Calling a function from C") as the
# README says: against the installed prefix through pkg-config, and from the
# build tree with the -I, -L and run path it names.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${WORK_DIR})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_example_output program)
  run(${program})
  if(NOT run_output STREQUAL "h = 3051.703 kJ/kg\n")
    message(FATAL_ERROR "${program} printed \"${run_output}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The example, taken from the README itself so that the two cannot drift.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "## Calling a function from C" at)
string(SUBSTRING "${readme}" ${at} -1 section)
string(FIND "${section}" "```c\n" begin)
math(EXPR begin "${begin} + 5")
string(SUBSTRING "${section}" ${begin} -1 section)
string(FIND "${section}" "```" end)
string(SUBSTRING "${section}" 0 ${end} example)
file(WRITE ${WORK_DIR}/example.c "${example}")

# Installed prefix, found through pkg-config.
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
file(GLOB_RECURSE pc_files ${prefix}/*/KX_WS_IF97_400.pc)
list(LENGTH pc_files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one KX_WS_IF97_400.pc under ${prefix}, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run(${PKG_CONFIG} --cflags --libs KX_WS_IF97_400)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CC} ${CC_FLAGS} -Wall -Wextra -Werror example.c ${flags} -o example_installed)
expect_example_output(${WORK_DIR}/example_installed)

# Every library installed its pkg-config file and its header compiles in C.
foreach(lib KX_WS_IF97_400 KX_NH3_FE_400 KX_RFRGRNT_WE_400 KX_NG_ISO1_400 KX_GAS_LK_400 KX_FG_PTC_400)
  run(${PKG_CONFIG} --cflags --libs ${lib})
  string(STRIP "${run_output}" flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  file(WRITE ${WORK_DIR}/${lib}.c "#include \"${lib}.h\"\nint main(void) { return 0; }\n")
  run(${CC} ${CC_FLAGS} -std=c99 -Wall -Wextra -Werror ${lib}.c ${flags} -o ${lib}_header)
  run(${WORK_DIR}/${lib}_header)
endforeach()

# The build tree, with the command line of the README.
run(${CC} ${CC_FLAGS} -Wall -Wextra -Werror example.c -I ${SOURCE_DIR}/libraries/ws_if97 -I ${SOURCE_DIR}/foundation
    -L ${BUILD_DIR}/libraries/ws_if97 -Wl,-rpath,${BUILD_DIR}/libraries/ws_if97 -lKX_WS_IF97_400
    -o example_build_tree)
expect_example_output(${WORK_DIR}/example_build_tree)
