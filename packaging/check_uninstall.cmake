# Runs the install record and the uninstall script on files in WORK_DIR: real installs are
# recorded and then removed, staging installs are not recorded. Run with -P and WORK_DIR
# and SCRIPTS (the cmake/ directory).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(record ${WORK_DIR}/installed_files.txt)
set(problems "")

# As `cmake --install` would run the record script, with the manifest and the environment of
# an install into PREFIX; DESTDIR is the environment's.
function(record_install prefix destdir)
  set(files ${destdir}${prefix}/bin/tarvosk ${destdir}${prefix}/share/doc/tarvosk/copyright)
  foreach(file IN LISTS files)
    file(WRITE ${file} "installed\n")
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
      ${CMAKE_COMMAND} -DRECORD=${record} -DCMAKE_INSTALL_PREFIX=${prefix}
        "-DCMAKE_INSTALL_MANIFEST_FILES=${files}" -P ${SCRIPTS}/RecordInstall.cmake
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(uninstall out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DRECORD=${record} -P ${SCRIPTS}/Uninstall.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "uninstall failed:\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Two real installs, one of them twice, and the two kinds of staging install.
record_install(${WORK_DIR}/home/.local "")
record_install(${WORK_DIR}/home/.local "")
record_install(${WORK_DIR}/usr-local "")
record_install(/usr ${WORK_DIR}/stage)
record_install(${WORK_DIR}/build/_CPack_Packages/Linux/DEB/tarvosk/usr "")
# A file the user has already deleted by hand.
file(REMOVE ${WORK_DIR}/usr-local/share/doc/tarvosk/copyright)

uninstall(output)
file(GLOB_RECURSE left ${WORK_DIR}/home/* ${WORK_DIR}/usr-local/*)
if(left)
  list(APPEND problems "left after uninstall: ${left}")
endif()
file(GLOB_RECURSE staged ${WORK_DIR}/stage/* ${WORK_DIR}/build/*)
list(LENGTH staged staged_count)
if(NOT staged_count EQUAL 4)
  list(APPEND problems "uninstall touched staging installs; left of them: ${staged}")
endif()
if(NOT output MATCHES "Already gone: [^\n]*/usr-local/share/doc/tarvosk/copyright")
  list(APPEND problems "the file deleted by hand is not reported:\n${output}")
endif()
if(EXISTS ${record})
  list(APPEND problems "the record outlives a complete uninstall")
endif()

uninstall(output)
if(NOT output MATCHES "Nothing to uninstall")
  list(APPEND problems "a second uninstall does not say that nothing is left:\n${output}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${text}")
endif()
