# Writes OUT, a linker dynamic list of what MODULE takes from the program that opens it: the
# symbols it leaves undefined that carry no library's version (the program's own). The
# program exports those alone, so its dynamic symbol table stays small.
# cmake -DNM=nm -DMODULE=libvandrelix-web.so -DOUT=exports.list -P ModuleImports.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
set(exports "{\n")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *U ([^@ ]+)$")
    string(APPEND exports "  ${CMAKE_MATCH_1};\n")
  endif()
endforeach()
string(APPEND exports "};\n")
file(WRITE ${OUT} "${exports}")
