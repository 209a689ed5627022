# Every exported name of the libraries under libraries/ (the stand-ins of
# libraries this system does not deliver excepted), less its library's
# prefix and the final "_", must stand in backticks in a table row of
# README.md or of a page under docs/ that README.md links.

file(READ ${SOURCE_DIR}/README.md readme)
set(pages ${SOURCE_DIR}/README.md)
# Links as "(docs/<page>.md)": a "]" in a CMake list element would keep
# the list from being split.
string(REGEX MATCHALL "\\(docs/[A-Za-z0-9_.-]+\\.md" links "${readme}")
foreach(link IN LISTS links)
  string(SUBSTRING "${link}" 1 -1 page)
  list(APPEND pages ${SOURCE_DIR}/${page})
endforeach()
list(REMOVE_DUPLICATES pages)

# The table rows of those pages, as one text.
set(rows "")
foreach(page IN LISTS pages)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "README.md links ${page}, which does not exist")
  endif()
  file(STRINGS ${page} lines REGEX "^\\|")
  string(APPEND rows "${lines}\n")
endforeach()

# A library's prefix: KX_WS_IF97_, KX_GAS_LK_, KX_FG_PTC_, KX_NG_,
# KX_<fluid>_FE_ or KX_<fluid>_WE_; else KX_ alone (the math library).
function(name_of export out)
  string(REGEX REPLACE "_$" "" name "${export}")
  string(REGEX REPLACE "^KX_" "" name "${name}")
  foreach(prefix IN ITEMS "WS_IF97_" "GAS_LK_" "FG_PTC_" "NG_" "[A-Za-z0-9]+_(FE|WE)_")
    if(name MATCHES "^${prefix}(.+)$")
      string(REGEX REPLACE "^${prefix}" "" name "${name}")
      break()
    endif()
  endforeach()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

file(GLOB export_lists ${SOURCE_DIR}/libraries/*/*.exports)
list(FILTER export_lists EXCLUDE REGEX "/libraries/standins")
list(LENGTH export_lists count)
if(count LESS 18)
  message(FATAL_ERROR "found only ${count} export lists under ${SOURCE_DIR}/libraries")
endif()

set(missing "")
foreach(list_file IN LISTS export_lists)
  file(STRINGS ${list_file} exports REGEX "^[A-Za-z]")
  foreach(export IN LISTS exports)
    string(STRIP "${export}" export)
    name_of(${export} name)
    string(FIND "${rows}" "`${name}`" at)
    if(at EQUAL -1)
      list(APPEND missing "${name}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES missing)
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "names in no table of README.md or its docs pages:\n  ${text}")
endif()
