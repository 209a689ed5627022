# The install as another project meets it.  The README's C examples (its
# ```c blocks) and its consumer project (its first ```cmake block) are
# taken from the README itself, so that the two cannot drift.  The
# installed programs (kxsheet, the calculator when built) run from the
# prefix.  The suite is
# installed into one folder and moved to another before anything is built
# against it: nothing in the prefix may name the folder it was installed to.
#
# DELIVERED and ADDIN_ONLY list (comma-separated) the libraries installed
# for other projects and those installed only for the add-in.

include(${CMAKE_CURRENT_LIST_DIR}/ReadmeBlocks.cmake)

function(expect_example_output program)
  run(${program})
  if(NOT run_output STREQUAL "h = 3051.703 kJ/kg\n")
    message(FATAL_ERROR "${program} printed \"${run_output}\"")
  endif()
endfunction()

# Compile and link flags of an installed library from its pkg-config file.
function(pkg_config_flags lib out_var)
  run(${PKG_CONFIG} --cflags --libs ${lib})
  string(STRIP "${run_output}" flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out_var} ${flags} PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" delivered "${DELIVERED}")
string(REPLACE "," ";" addin_only "${ADDIN_ONLY}")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/consumer)
readme_block(c 1 example)
readme_block(cmake 1 consumer)
file(WRITE ${WORK_DIR}/example.c "${example}")
file(WRITE ${WORK_DIR}/consumer/example.c "${example}")
file(WRITE ${WORK_DIR}/consumer/CMakeLists.txt "${consumer}")

set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/installed)
file(RENAME ${WORK_DIR}/installed ${prefix})

# ---- What the prefix holds: every delivered library with its header and
# pkg-config file; the add-in's own libraries without either.
file(GLOB_RECURSE pc_files ${prefix}/*/KX_WS_IF97_400.pc)
list(LENGTH pc_files n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one KX_WS_IF97_400.pc under ${prefix}, found: ${pc_files}")
endif()
get_filename_component(pc_dir ${pc_files} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
set(include_dir ${prefix}/include/kelvara)
foreach(lib IN LISTS delivered)
  foreach(file ${lib_dir}/lib${lib}.so ${include_dir}/${lib}.h ${pc_dir}/${lib}.pc)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${lib}: ${file} is not installed")
    endif()
  endforeach()
endforeach()
foreach(lib IN LISTS addin_only)
  if(NOT EXISTS ${lib_dir}/lib${lib}.so)
    message(FATAL_ERROR "the add-in's library ${lib_dir}/lib${lib}.so is not installed")
  endif()
  if(EXISTS ${include_dir}/${lib}.h OR EXISTS ${pc_dir}/${lib}.pc)
    message(FATAL_ERROR "${lib} is only the add-in's: neither its header nor a .pc belongs in ${prefix}")
  endif()
endforeach()
if(EXISTS ${include_dir}/KX_StandIn.h)
  message(FATAL_ERROR "the stand-ins' header is installed")
endif()

# The installed headers hold the generated parts of every library's lists:
# the prototypes with each result's unit, and the components of the gas
# libraries' compositions in the order of the libraries' own name tables.
file(GLOB headers ${include_dir}/*.h)
set(installed_text "")
foreach(header IN LISTS headers)
  file(READ ${header} text)
  string(APPEND installed_text "${text}")
endforeach()
set(end_mark "/* ---- End of the generated lines. ---- */\n")
string(LENGTH "${end_mark}" end_length)
foreach(lib IN LISTS delivered)
  run(${FLAT_HEADER} ${lib})
  set(rest "${run_output}")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "${end_mark}" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${FLAT_HEADER} ${lib} printed a part without its end mark")
    endif()
    math(EXPR end "${end} + ${end_length}")
    string(SUBSTRING "${rest}" 0 ${end} part)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(FIND "${installed_text}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${lib}: no installed header holds\n${part}")
    endif()
  endwhile()
endforeach()

# ---- pkg-config, from the moved prefix.
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
pkg_config_flags(KX_WS_IF97_400 flags)
run(${CC} ${CC_FLAGS} -Wall -Wextra -Werror example.c ${flags} -o example_installed)
expect_example_output(${WORK_DIR}/example_installed)

# The README's example with a text argument.
readme_block(c 2 text_example)
file(WRITE ${WORK_DIR}/text_example.c "${text_example}")
pkg_config_flags(KX_NG_ISO1_400 flags)
run(${CC} ${CC_FLAGS} -Wall -Wextra -Werror text_example.c ${flags} -o text_example)
run(${WORK_DIR}/text_example)
if(NOT run_output STREQUAL "HHV = 55515.2 kJ/kg\n")
  message(FATAL_ERROR "the text example printed \"${run_output}\"")
endif()

# Every delivered library's header compiles in C alone and its flags link.
foreach(lib IN LISTS delivered)
  pkg_config_flags(${lib} flags)
  file(WRITE ${WORK_DIR}/${lib}.c "#include \"${lib}.h\"\nint main(void) { return 0; }\n")
  run(${CC} ${CC_FLAGS} -std=c99 -Wall -Wextra -Werror ${lib}.c ${flags} -o ${lib}_header)
  run(${WORK_DIR}/${lib}_header)
endforeach()

# A C program picks a component by its name in the header: pure carbon
# dioxide has its molar mass of the libraries' component tables.
file(WRITE ${WORK_DIR}/components.c [[
#include <math.h>
#include <stdio.h>
#include "KX_FG_PTC_400.h"
#include "KX_GAS_LK_400.h"
#include "KX_NG_ISO1_400.h"

static int expect(const char* what, double value, double expected)
{
    if (fabs(value - expected) <= 1e-12 * expected) return 0;
    printf("%s: %.10g, not %.10g\n", what, value, expected);
    return 1;
}

int main(void)
{
    KX_ShortString msg;
    int32_t code;
    KX_NG_ISO1_Comp ng = {0};
    TKX_GAS_LK_Comp lk = {0};
    TKX_FG_VDI_Comp fg = {0};
    ng[KX_NG_ISO1_CO2] = 100;
    lk[KX_GAS_LK_CO2] = 100;
    fg[KX_FG_VDI_CO2] = 100;
    return expect("KX_NG_ISO1_MM_", KX_NG_ISO1_MM_(ng, &msg, 255, &code), 44.01)
         + expect("KX_GAS_LK_MM_", KX_GAS_LK_MM_(lk, &msg, 255, &code), 44.01)
         + expect("KX_FG_PTC_MM_", KX_FG_PTC_MM_(fg, &msg, 255, &code), 44.0098);
}
]])
set(flags "")
foreach(lib KX_NG_ISO1_400 KX_GAS_LK_400 KX_FG_PTC_400)
  pkg_config_flags(${lib} lib_flags)
  list(APPEND flags ${lib_flags})
endforeach()
run(${CC} ${CC_FLAGS} -std=c99 -Wall -Wextra -Werror components.c ${flags} -lm -o components)
run(${WORK_DIR}/components)

# ---- find_package: the README's consumer project against the moved prefix.
set(generator -G ${GENERATOR})
if(MAKE_PROGRAM)
  list(APPEND generator -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
run(${CMAKE_COMMAND} -S consumer -B consumer/build ${generator} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${CC} "-DCMAKE_C_FLAGS=${CC_FLAGS}")
run(${CMAKE_COMMAND} --build consumer/build)
expect_example_output(${WORK_DIR}/consumer/build/example)

# ---- After the prefix moves (README, "After moving the prefix"): the
# programs built above name the old lib folder in their run path and stop
# with 127 until LD_LIBRARY_PATH names the new one; a program in the
# prefix's bin/ linked with the run path $ORIGIN/../lib moves with it.
pkg_config_flags(KX_WS_IF97_400 flags)
file(RELATIVE_PATH bin_to_lib ${prefix}/bin ${lib_dir})
file(RELATIVE_PATH lib_folder ${prefix} ${lib_dir})
run(${CC} ${CC_FLAGS} example.c ${flags} "-Wl,-rpath,$ORIGIN/${bin_to_lib}" -o ${prefix}/bin/example_origin)
set(moved ${WORK_DIR}/moved)
file(RENAME ${prefix} ${moved})
foreach(program ${WORK_DIR}/example_installed ${WORK_DIR}/consumer/build/example)
  execute_process(COMMAND ${program} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 127 OR NOT err MATCHES "libKX_WS_IF97_400\\.so: cannot open shared object file")
    message(FATAL_ERROR "${program} after the move: ${rc}, \"${err}\"")
  endif()
  set(with_path ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${moved}/${lib_folder} ${program})
  expect_example_output("${with_path}")
endforeach()
expect_example_output(${moved}/bin/example_origin)
file(RENAME ${moved} ${prefix})
file(REMOVE ${prefix}/bin/example_origin)

# Every delivered library is a target Kelvara::<name> with its file and
# header; none of the add-in's own libraries is.
file(MAKE_DIRECTORY ${WORK_DIR}/targets)
file(WRITE ${WORK_DIR}/targets/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(targets NONE)
find_package(Kelvara 4 CONFIG REQUIRED COMPONENTS ${delivered})
foreach(lib IN ITEMS ${delivered})
  get_target_property(file Kelvara::\${lib} IMPORTED_LOCATION)
  get_target_property(include Kelvara::\${lib} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT EXISTS \${file} OR NOT EXISTS \${include}/\${lib}.h)
    message(FATAL_ERROR \"Kelvara::\${lib}: \${file}, \${include}\")
  endif()
endforeach()
foreach(lib IN ITEMS ${addin_only})
  if(TARGET Kelvara::\${lib})
    message(FATAL_ERROR \"Kelvara::\${lib} is only the add-in's library\")
  endif()
endforeach()
")
run(${CMAKE_COMMAND} -S targets -B targets/build ${generator} -DCMAKE_PREFIX_PATH=${prefix})

# ---- The installed add-in loads the libraries it imports from its own
# folder: a real function and a stand-in's answer.  The installed kxsheet
# finds that add-in by itself, the build tree's one given by name.
set(addin_calls "KX_WS_IF97_HPT(10, 300, \"bar(a)\", \"°C\", \"kJ/kg\")"
    "KX_WS_IA95_HPT(10, 300, \"bar(a)\", \"°C\", \"kJ/kg\")")
set(addin_answers "^3051\\.703[0-9]*\nKX_WS_IA95_HPT; This property library is not part of this system\\.\n$")
run(${KXSHEET} --addin ${lib_dir}/libKelvasheet.so ${addin_calls})
if(NOT run_output MATCHES "${addin_answers}")
  message(FATAL_ERROR "kxsheet with the installed add-in printed \"${run_output}\"")
endif()
run(${prefix}/bin/kxsheet ${addin_calls})
if(NOT run_output MATCHES "${addin_answers}")
  message(FATAL_ERROR "the installed kxsheet printed \"${run_output}\"")
endif()

# The installed calculator starts from the moved prefix (without a display
# it renders its window and ends).
if(CALCULATOR)
  if(NOT EXISTS ${prefix}/bin/KX_Calculator)
    message(FATAL_ERROR "the calculator is not installed in ${prefix}/bin")
  endif()
  run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${prefix}/bin/KX_Calculator --picture ${WORK_DIR}/calculator.png)
  if(NOT EXISTS ${WORK_DIR}/calculator.png)
    message(FATAL_ERROR "the installed calculator rendered no window: ${run_output}")
  endif()
endif()

# ---- The build tree, with the command line of the README.
run(${CC} ${CC_FLAGS} -Wall -Wextra -Werror example.c -I ${SOURCE_DIR}/libraries/ws_if97 -I ${SOURCE_DIR}/foundation
    -L ${BUILD_DIR}/libraries/ws_if97 -Wl,-rpath,${BUILD_DIR}/libraries/ws_if97 -lKX_WS_IF97_400
    -o example_build_tree)
expect_example_output(${WORK_DIR}/example_build_tree)
