# Sources are globbed, so a new file reaches a target at the next configure; the moc step,
# however, keeps its old file list until its folder is cleared. Clear it when the list changes.
function(forge_reset_stale_automoc target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old_list "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old_list)
  endif()
  if(NOT old_list STREQUAL "${sources}")
    file(REMOVE_RECURSE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
    file(WRITE ${list_file} "${sources}")
  endif()
endfunction()
