# cmake -DNM=<nm> -DOUTPUT=<file> -DLIBRARIES=<library>|... -P LibrarySymbols.cmake
#
# Writes, as declarations at global scope that the reserved-names tool reads like a preprocessed
# source's ("class <name>;", from a file of no folder it lists), the first name of every symbol the
# libraries define: the classes (CColorEditWnd of CColorEditWnd::~CColorEditWnd()), functions and
# variables at global scope, whether or not a header of the platform package declares them. A
# generated program links these libraries, so a root class of one of these names would be a second
# definition at the link; a member or a method of such a name meets nothing.
set(names)
string(REPLACE "|" ";" libraries "${LIBRARIES}")
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${NM} --defined-only -C ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE status
    ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line IN LISTS lines)
    # Global definitions only (text, data, read-only data, bss, weak): "<address> T <symbol>".
    if(line MATCHES "^[0-9a-f]+ [TDBRVW] ([A-Za-z_][A-Za-z0-9_]*)(::|\\(|$)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
if(NOT names)
  message(FATAL_ERROR "no symbol defined in ${LIBRARIES}")
endif()
list(JOIN names ";\nclass " text)
file(WRITE "${OUTPUT}" "# 1 \"<the platform package's libraries>\"\nclass ${text};\n")
