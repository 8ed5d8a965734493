# Runs as the last step of `cmake --install` with RECORD set: adds the files installed so
# far to RECORD, which the uninstall target reads. Staging installs are left out: under
# DESTDIR (the install test) or into CPack's tree (the .deb), nothing lands on this system.
if(NOT "$ENV{DESTDIR}" STREQUAL "" OR CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  return()
endif()
list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" installed)
file(APPEND ${RECORD} "${installed}\n")
