# kx_add_helmholtz_fe_library(<name> LIB <lib>... CLASS <class>... CODE <code>...
#                             FLUID_HEADER <header> [LIST <list> FUNCTIONS_HEADER <list header>])
#
# A property library of Helmholtz fluids: <name>.so exporting the names of
# <name>.exports, with the C header <name>.h beside it.  For each fluid, in
# the order given (the order of creation at load; freed in reverse): <lib>
# the export prefix after "KX_" (R1234zeE_FE), <class> the fluid class
# (TR1234ezE_FE) and <code> the fluid's message code (KX_R1234ezE_FE).
# <header> declares the classes, in helmholtz/fluids.  <list> is the
# function list of every fluid of the library, by default the family alone
# (KX_FE_FUNCTIONS of HelmholzFlatFunctions.h), else from <list header>.
# The sources are written from the two templates in cmake/helmholtz_fe.
function(kx_add_helmholtz_fe_library name)
  cmake_parse_arguments(KX "" "FLUID_HEADER;LIST;FUNCTIONS_HEADER" "LIB;CLASS;CODE" ${ARGN})
  if(NOT KX_LIST)
    set(KX_LIST KX_FE_FUNCTIONS)
    set(KX_FUNCTIONS_HEADER HelmholzFlatFunctions.h)
  endif()
  set(KX_NAME ${name})
  set(KX_DEFINITIONS "")
  set(classes "")
  foreach(lib class code IN ZIP_LISTS KX_LIB KX_CLASS KX_CODE)
    string(APPEND KX_DEFINITIONS
      "#undef KX_FLAT_FRAME_NAME\n#undef KX_FLAT_TARGET\n"
      "#define KX_FLAT_FRAME_NAME(Lib, Name) \"${code}_\" #Name\n"
      "#define KX_FLAT_TARGET(Lib, Name) kx::GlobalFluid<kx::${class}>().Name\n"
      "KX_FLAT_DEFINITIONS(${KX_LIST}, ${lib})\n")
    list(APPEND classes kx::${class})
  endforeach()
  list(JOIN classes ", " KX_CLASSES)
  set(dir ${PROJECT_SOURCE_DIR}/cmake/helmholtz_fe)
  configure_file(${dir}/KX_FE_400.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp @ONLY)
  configure_file(${dir}/KX_FE_400_Load.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_Load.cpp @ONLY)

  # The definitions alone (for programs that create the global objects
  # themselves), and the library, which creates its objects at load.
  list(GET KX_LIB 0 first)
  string(TOLOWER kx_${first}_flat flat)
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
