# Runs protoc for C++ and passes its output on, less the "Import ... is
# unused." warnings: some schema files keep imports whose types they do not
# use, and those imports are part of the schema.
# Usage: cmake -DPROTOC=<protoc> -DIMPORT_ROOT=<dir> -DOUT=<dir>
#              -DFILES=<file,file,...> -P RunProtoc.cmake
string(REPLACE "," ";" files "${FILES}")
execute_process(
  COMMAND ${PROTOC} --proto_path=${IMPORT_ROOT} --cpp_out=${OUT} ${files}
  WORKING_DIRECTORY ${IMPORT_ROOT}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
string(REGEX REPLACE "[^\n]*: warning: Import [^\n]* is unused\\.\n" "" errors "${errors}")
if(NOT output STREQUAL "" OR NOT errors STREQUAL "")
  message("${output}${errors}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "protoc failed (${result})")
endif()
