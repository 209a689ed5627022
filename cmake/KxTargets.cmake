# Helpers shared by every component's CMakeLists.

# kx_add_flat_library(<name> [FOR_ADDIN] EXPORTS <list file> SOURCES ... LINK ...)
#
# A property library: a shared object lib<name>.so that exports exactly the
# names in <list file> (one per line, '#' starts a comment).  The list becomes
# a linker version script, so neither helpers nor inline template code from
# the standard library leak into the dynamic symbol table.
#
# FOR_ADDIN marks a library that only the spreadsheet add-in loads: the
# add-in itself, its math library and the stand-ins of the libraries this
# system does not deliver.  It is installed beside the add-in, without a
# header, a pkg-config file or a CMake target (KxInstall.cmake).
function(kx_add_flat_library name)
  cmake_parse_arguments(ARG "FOR_ADDIN" "EXPORTS" "SOURCES;LINK" ${ARGN})
  if(IS_ABSOLUTE ${ARG_EXPORTS})
    set(list_file ${ARG_EXPORTS})
  else()
    set(list_file ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPORTS})
  endif()
  file(STRINGS ${list_file} lines)
  set(globals "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      string(APPEND globals "    ${line};\n")
    endif()
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  # Written only when the list changed: a rewritten map would relink the
  # library at every configure.
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n${globals}  local: *;\n};\n" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_link_options(${name} PRIVATE -Wl,--version-script=${script} -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
  set_property(TARGET ${name} PROPERTY KX_EXPORT_LIST ${list_file})
  if(ARG_FOR_ADDIN)
    set_property(GLOBAL APPEND PROPERTY KX_ADDIN_LIBRARIES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY KX_FLAT_LIBRARIES ${name})
  endif()
endfunction()

# kx_add_test(<name> SOURCES ... LINK ...)
function(kx_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} kx_test_support GTest::gtest_main GTest::gmock)
  # Assertions stay on in tests, whatever the build type.
  target_compile_options(${name} PRIVATE -UNDEBUG)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kx_add_export_test(<library target>): the library's dynamic symbol table
# equals its export list.
function(kx_add_export_test lib)
  get_target_property(list_file ${lib} KX_EXPORT_LIST)
  add_test(NAME ${lib}.ExportTable
    COMMAND kx_export_table_check $<TARGET_FILE:${lib}> ${list_file})
endfunction()
