# Removes every file that `cmake --install` put on this system from this build tree, as
# listed in RECORD, then RECORD itself. Run with -P and RECORD.
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${RECORD})
  message(STATUS "Nothing to uninstall: no install from this build tree is recorded")
  return()
endif()

file(STRINGS ${RECORD} files)
list(REMOVE_DUPLICATES files)
set(left "")
foreach(file IN LISTS files)
  if(NOT EXISTS ${file} AND NOT IS_SYMLINK ${file})
    message(STATUS "Already gone: ${file}")
    continue()
  endif()
  message(STATUS "Removing: ${file}")
  file(REMOVE ${file})
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    list(APPEND left ${file})
  endif()
endforeach()

# Kept on failure, so that a second run (with the rights the install had) can finish.
if(left)
  list(JOIN left "\n  " text)
  message(FATAL_ERROR "Could not remove (installed as root? then uninstall with sudo):\n  ${text}")
endif()
file(REMOVE ${RECORD})
