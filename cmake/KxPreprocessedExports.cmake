# kx_preprocessed_exports(<output> <source> [compiler flags...])
#
# An export list written at configure time from the names that the
# preprocessor expands <source> into: families whose functions are X-macro
# tables list their exports by expanding the same tables.
function(kx_preprocessed_exports output source)
  execute_process(
    COMMAND ${CMAKE_CXX_COMPILER} -E -P -x c++ -I${PROJECT_SOURCE_DIR}/addin/families -I${PROJECT_BINARY_DIR}/addin
            ${ARGN} ${source}
    OUTPUT_VARIABLE names ERROR_VARIABLE errors RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Expanding the export names of ${source} failed:\n${errors}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" "\n" names "${names}")
  string(STRIP "${names}" names)
  file(CONFIGURE OUTPUT ${output} CONTENT "${names}\n" @ONLY)
  file(GLOB headers ${PROJECT_SOURCE_DIR}/addin/families/*Families.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${headers})
endfunction()
