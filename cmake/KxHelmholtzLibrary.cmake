# kx_add_helmholtz_fe_library(<name> LIB <lib> CLASS <class> FLUID_HEADER <header> CODE <code>)
#
# A property library of one Helmholtz fluid whose functions are the family
# list KX_FE_FUNCTIONS (HelmholzFlatFunctions.h): <name>.so exporting the
# names of <name>.exports, with the C header <name>.h beside it.  <lib> is the
# export prefix after "KX_" (R1234zeE_FE), <class> the fluid class
# (TR1234ezE_FE), <header> its header in helmholtz/fluids and <code> the
# fluid's message code (KX_R1234ezE_FE).  The sources are written from the
# two templates in cmake/helmholtz_fe.
function(kx_add_helmholtz_fe_library name)
  cmake_parse_arguments(KX "" "LIB;CLASS;FLUID_HEADER;CODE" "" ${ARGN})
  set(KX_NAME ${name})
  set(dir ${PROJECT_SOURCE_DIR}/cmake/helmholtz_fe)
  configure_file(${dir}/KX_FE_400.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp @ONLY)
  configure_file(${dir}/KX_FE_400_Load.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_Load.cpp @ONLY)

  # The definitions alone (for programs that create the global objects
  # themselves), and the library, which creates its object at load.
  string(TOLOWER kx_${KX_LIB}_flat flat)
  add_library(${flat} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_include_directories(${flat} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/foundation)
  target_link_libraries(${flat} PUBLIC kx_helmholtz_records)

  kx_add_flat_library(${name}
    EXPORTS ${name}.exports
    SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${name}_Load.cpp
    LINK "$<LINK_LIBRARY:WHOLE_ARCHIVE,${flat}>" kx_helmholtz_records)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/foundation)
  if(KX_BUILD_TESTS)
    kx_add_export_test(${name})
  endif()
endfunction()
