# forge_library_soname(<variable> <library name>): the file name the dynamic loader opens for
# lib<name> (its SONAME, e.g. libzip.so.4), found from the library the build would link.
function(forge_library_soname variable name)
  find_library(_forge_${name}_path NAMES ${name} REQUIRED)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${_forge_${name}_path}
                  OUTPUT_VARIABLE _dump RESULT_VARIABLE _result ERROR_QUIET)
  string(REGEX MATCH "SONAME +([^\n ]+)" _match "${_dump}")
  if(NOT _result EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "No SONAME found in ${_forge_${name}_path}")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
