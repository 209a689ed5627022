# A newcomer's way from the source tree to a linked program, run from the
# README's own text: its first ```sh block (the libraries built alone and
# installed into $HOME/kelvara, run from the top of the source tree) and its
# second (a project built by find_package in a new, empty folder), with the
# README's two C examples and its ```cmake project.  HOME is a scratch
# folder; the only change to the text is the source folder of "-S .".

include(${CMAKE_CURRENT_LIST_DIR}/ReadmeBlocks.cmake)

readme_block(sh 1 build_and_install)
readme_block(sh 2 build_project)
readme_block(c 1 example)
readme_block(c 2 text_example)
readme_block(cmake 1 project)

set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${home})
set(shell ${CMAKE_COMMAND} -E env HOME=${home} bash -euo pipefail -c)

# The libraries alone, built and installed.  The README runs it in the
# source tree; here the build folder lies in WORK_DIR.
string(FIND "${build_and_install}" "-S . " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the README's build command has no \"-S . \":\n${build_and_install}")
endif()
string(REPLACE "-S . " "-S ${SOURCE_DIR} " build_and_install "${build_and_install}")
run(${shell} "${build_and_install}")
set(prefix ${home}/kelvara)
foreach(file bin/kxsheet lib/libKelvasheet.so include/kelvara/KX_WS_IF97_400.h lib/cmake/Kelvara/KelvaraConfig.cmake)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the libraries-only install has no ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/bin/KX_Calculator)
  message(FATAL_ERROR "the libraries-only build installed the calculator")
endif()
run(${prefix}/bin/kxsheet "KX_WS_IF97_HPT(10, 300, \"bar(a)\", \"°C\", \"kJ/kg\")")
if(NOT run_output MATCHES "^3051\\.703[0-9]*\n$")
  message(FATAL_ERROR "the installed kxsheet printed \"${run_output}\"")
endif()

# A project of its own folder: the README's project with one of its examples.
function(build_project folder source library expected)
  set(dir ${home}/${folder})
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/example.c "${source}")
  string(REPLACE "KX_WS_IF97_400" "${library}" text "${project}")
  file(WRITE ${dir}/CMakeLists.txt "${text}")
  run(${shell} "${build_project}" DIR ${dir})
  # The block's last command runs the program, after CMake's own lines.
  string(LENGTH "${run_output}" all)
  string(LENGTH "${expected}" length)
  if(all LESS length)
    set(length ${all})
  endif()
  math(EXPR begin "${all} - ${length}")
  string(SUBSTRING "${run_output}" ${begin} -1 printed)
  if(NOT printed STREQUAL "${expected}")
    message(FATAL_ERROR "${folder}: the example printed\n${run_output}\nnot ending in \"${expected}\"")
  endif()
endfunction()
build_project(example "${example}" KX_WS_IF97_400 "h = 3051.703 kJ/kg\n")
build_project(text-example "${text_example}" KX_NG_ISO1_400 "HHV = 55515.2 kJ/kg\n")

# A wrong component name fails, and the message names it and the right ones.
set(dir ${home}/wrong-component)
file(MAKE_DIRECTORY ${dir})
string(REPLACE "find_package(Kelvara CONFIG REQUIRED)"
               "find_package(Kelvara CONFIG REQUIRED COMPONENTS KX_WS_IF97_400 KX_NOPE_400 WS_IF97)" text "${project}")
file(WRITE ${dir}/CMakeLists.txt "${text}")
file(WRITE ${dir}/example.c "${example}")
execute_process(COMMAND ${CMAKE_COMMAND} -S . -B build -DCMAKE_PREFIX_PATH=${prefix}
                WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \t\n]+" " " said "${out} ${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "COMPONENTS KX_NOPE_400 WS_IF97 configured")
endif()
if(NOT said MATCHES "no component KX_NOPE_400, WS_IF97 \\(component names are library names: [^)]*KX_WS_IF97_400")
  message(FATAL_ERROR "COMPONENTS with wrong names said:\n${out}\n${err}")
endif()
