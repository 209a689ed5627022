# Installation of the property libraries, for another project: each
# library's shared object, its C header with the headers that header
# includes, a pkg-config file <lib>/pkgconfig/<name>.pc, so that a C program
# builds with
#
#   cc prog.c $(pkg-config --cflags --libs KX_WS_IF97_400)
#
# and the CMake package Kelvara (<lib>/cmake/Kelvara), whose imported targets
# Kelvara::<name> a project links after find_package(Kelvara CONFIG).  The
# libraries only the add-in loads (kx_add_flat_library FOR_ADDIN) go beside
# it without header, pkg-config file or target.
#
# kx_add_flat_library records every library; kx_install_flat_libraries(),
# called once all components are added, writes the rules, and
# kx_install_programs() those of kxsheet and the calculator.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kelvara)
set(KX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kelvara)

# Folders where a quoted #include of a C header is looked up, after the
# header's own folder.
set(KX_HEADER_SEARCH_DIRS foundation if97 helmholtz correlation naturalgas leekesler fluegas)

# The header and, recursively, every quoted header it includes that the
# source tree holds (system headers come in angle brackets).
function(kx_collect_headers header out_var)
  set(found ${header})
  set(queue ${header})
  while(queue)
    list(POP_FRONT queue current)
    file(STRINGS ${current} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(current_dir ${current} DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      set(resolved "")
      foreach(dir IN ITEMS ${current_dir} ${KX_HEADER_SEARCH_DIRS})
        if(NOT IS_ABSOLUTE ${dir})
          set(dir ${PROJECT_SOURCE_DIR}/${dir})
        endif()
        if(EXISTS ${dir}/${name})
          set(resolved ${dir}/${name})
          break()
        endif()
      endforeach()
      if(NOT resolved)
        message(FATAL_ERROR "${current} includes ${name}, which is not in the source tree")
      endif()
      if(NOT resolved IN_LIST found)
        list(APPEND found ${resolved})
        list(APPEND queue ${resolved})
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# The pkg-config file of a library.  The run path in Libs lets a program
# find the library in any prefix without LD_LIBRARY_PATH; the prefix is
# taken from the file's own folder, so that the installed tree can move.
function(kx_install_pkg_config name)
  file(RELATIVE_PATH to_prefix /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
  string(REGEX REPLACE "/$" "" to_prefix "${to_prefix}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc CONTENT [[
prefix=${pcfiledir}/@to_prefix@
libdir=${prefix}/@CMAKE_INSTALL_LIBDIR@
includedir=${prefix}/@KX_INSTALL_INCLUDEDIR@

Name: @name@
Description: Kelvara property library @name@ (flat C interface)
Version: @PROJECT_VERSION@
Cflags: -I${includedir}
Libs: -L${libdir} -Wl,-rpath,${libdir} -l@name@
]] @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# The CMake package: KelvaraConfig.cmake, which makes the imported targets
# of the libraries relative to its own folder, and its version file.
function(kx_install_cmake_package libraries)
  set(dir ${CMAKE_BINARY_DIR}/cmake/Kelvara)
  list(JOIN libraries "\n  " KX_PACKAGE_LIBRARIES)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KelvaraConfig.cmake.in ${dir}/KelvaraConfig.cmake
    INSTALL_DESTINATION ${KX_INSTALL_CMAKEDIR}
    PATH_VARS CMAKE_INSTALL_LIBDIR KX_INSTALL_INCLUDEDIR)
  write_basic_package_version_file(${dir}/KelvaraConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${dir}/KelvaraConfig.cmake ${dir}/KelvaraConfigVersion.cmake DESTINATION ${KX_INSTALL_CMAKEDIR})
endfunction()

function(kx_install_flat_libraries)
  get_property(libraries GLOBAL PROPERTY KX_FLAT_LIBRARIES)
  get_property(addin_libraries GLOBAL PROPERTY KX_ADDIN_LIBRARIES)
  foreach(name IN LISTS libraries)
    get_target_property(source_dir ${name} SOURCE_DIR)
    if(NOT EXISTS ${source_dir}/${name}.h)
      message(FATAL_ERROR "${name} has no C header ${source_dir}/${name}.h")
    endif()
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    kx_collect_headers(${source_dir}/${name}.h headers)
    install(FILES ${headers} DESTINATION ${KX_INSTALL_INCLUDEDIR})
    kx_install_pkg_config(${name})
  endforeach()
  kx_install_cmake_package("${libraries}")
  # The add-in loads the libraries it imports from its own folder, wherever
  # the prefix lies (in the build tree, from the build's run path).
  if(addin_libraries)
    set_target_properties(${addin_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${addin_libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endfunction()

# The programs, into <bin>/ when they are built: kxsheet finds the add-in
# in <lib>/ of its own prefix; the calculator has its property code linked
# in and keeps its configuration file in its own folder.
function(kx_install_programs)
  foreach(program IN ITEMS kxsheet KX_Calculator)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
endfunction()
