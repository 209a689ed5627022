# Installation of the property libraries: each shared library, its C header
# with the headers that header includes, and a pkg-config file
# <lib>/pkgconfig/<name>.pc, so that a C program builds with
#
#   cc prog.c $(pkg-config --cflags --libs KX_WS_IF97_400)
#
# kx_add_flat_library records every library; kx_install_flat_libraries(),
# called once all components are added, writes the rules.
include(GNUInstallDirs)

set(KX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kelvara)

# Folders where a quoted #include of a C header is looked up, after the
# header's own folder.
set(KX_HEADER_SEARCH_DIRS foundation if97 helmholtz correlation naturalgas leekesler fluegas addin/ranges)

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

function(kx_install_flat_libraries)
  get_property(libraries GLOBAL PROPERTY KX_FLAT_LIBRARIES)
  foreach(name IN LISTS libraries)
    get_target_property(source_dir ${name} SOURCE_DIR)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    # The add-in is loaded by its host, not linked: no header, no .pc.
    if(NOT EXISTS ${source_dir}/${name}.h)
      continue()
    endif()
    kx_collect_headers(${source_dir}/${name}.h headers)
    install(FILES ${headers} DESTINATION ${KX_INSTALL_INCLUDEDIR})
    # The run path in Libs lets a program find the library in any prefix
    # without LD_LIBRARY_PATH.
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
  endforeach()
endfunction()
