# Writes OUT: a source that includes every header under ROOTS (separated by
# "|") and lists each class they declare at file level with a base, through
# AddDialogClass, which keeps the dialogs, in the function
# PROGRAMDialogClasses().
string(REPLACE "|" ";" _roots "${ROOTS}")
set(_includes "")
set(_entries "")
foreach(_root IN LISTS _roots)
  file(GLOB_RECURSE _headers ${_root}/*.h)
  list(SORT _headers)
  foreach(_header IN LISTS _headers)
    file(READ ${_header} _text)
    string(REGEX MATCHALL "(^|\n)(template[^\n]*\n)?(class|struct) [A-Za-z_0-9]+( final)? *:[^:][^{;]*" _found "${_text}")
    set(_listed FALSE)
    foreach(_declaration IN LISTS _found)
      string(STRIP "${_declaration}" _declaration)
      if(_declaration MATCHES "^template")
        continue()
      endif()
      string(REGEX REPLACE "^(class|struct) ([A-Za-z_0-9]+).*" "\\2" _name "${_declaration}")
      string(REGEX REPLACE "^[^:]*:" "" _bases "${_declaration}")
      string(REGEX REPLACE "[ \t\r\n]+" " " _bases "${_bases}")
      string(STRIP "${_bases}" _bases)
      string(APPEND _entries "    AddDialogClass<${_name}>(classes, \"${_name}\", \"${_bases}\");\n")
      set(_listed TRUE)
    endforeach()
    if(_listed)
      string(APPEND _includes "#include \"${_header}\"\n")
    endif()
  endforeach()
endforeach()
file(WRITE ${OUT} "// Generated at build time from the headers of ${PROGRAM}.\n"
  "#include \"ProgramDialogClasses.h\"\n\n${_includes}\n"
  "std::vector<DialogClass> ${PROGRAM}DialogClasses()\n{\n    std::vector<DialogClass> classes;\n"
  "${_entries}    return classes;\n}\n")
