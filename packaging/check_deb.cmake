# Builds the Debian package from the build tree and checks its name, contents, Depends and
# Recommends. Run with -P and CPACK, CPACK_CONFIG, OUT_DIR, DPKG_DEB, PACKAGE, VERSION,
# APP_ID, ICON_SIZES (comma-separated), XCB_PLUGIN and QT_PACKAGES (the packages of the
# Qt libraries the program links, comma-separated).
cmake_minimum_required(VERSION 3.25)

# A package left over from an earlier run must not stand in for this one.
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${OUT_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

# The file name is what the install instructions tell people to type.
execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(deb ${OUT_DIR}/${PACKAGE}_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${OUT_DIR}/*.deb)
  message(FATAL_ERROR "expected ${deb}, cpack made: ${made}")
endif()

execute_process(COMMAND ${DPKG_DEB} --contents ${deb}
  OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DPKG_DEB} --field ${deb} Depends
  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DPKG_DEB} --field ${deb} Recommends
  OUTPUT_VARIABLE recommends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(problems "")

if(NOT contents MATCHES "(^|\n)-rwxr-xr-x [^\n]* \\./usr/bin/tarvosk\n")
  list(APPEND problems "no executable ./usr/bin/tarvosk")
endif()
set(wanted
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/doc/${PACKAGE}/copyright)
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
  list(APPEND wanted usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS wanted)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "missing ./${path}")
  endif()
endforeach()

# Whatever package holds the xcb plugin on this system must be pulled in, or the
# program installs fine and then cannot open a window.
execute_process(COMMAND dpkg-query -S ${XCB_PLUGIN}
  OUTPUT_VARIABLE owner RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)")
  message(FATAL_ERROR "no installed package owns ${XCB_PLUGIN}")
endif()
set(xcb_package ${CMAKE_MATCH_1})

# Package names only, without versions or alternatives.
string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE "[ \t]" "" names "${names}")
string(REGEX REPLACE "[,|]" ";" names "${names}")
string(REPLACE "," ";" qt_packages "${QT_PACKAGES}")
if(NOT qt_packages)
  message(FATAL_ERROR "no installed package owns the Qt libraries the program links")
endif()
set(needed_packages ${qt_packages} fonts-liberation2 ${xcb_package})
list(REMOVE_DUPLICATES needed_packages)
foreach(needed IN LISTS needed_packages)
  if(NOT needed IN_LIST names)
    list(APPEND problems "Depends lacks ${needed}")
  endif()
endforeach()
# A name given twice means two sources of Depends overlap (our list and shlibdeps').
set(seen "")
foreach(name IN LISTS names)
  if(name MATCHES "-dev$")
    list(APPEND problems "Depends names the build-only package ${name}")
  endif()
  if(name IN_LIST seen)
    list(APPEND problems "Depends names ${name} more than once")
  endif()
  list(APPEND seen ${name})
endforeach()

# The Wayland plugin and Qt's translations are wanted but not required.
string(REGEX REPLACE "[ \t]" "" recommended "${recommends}")
string(REPLACE "," ";" recommended "${recommended}")
foreach(wanted IN ITEMS qt6-wayland qt6-translations-l10n)
  if(NOT wanted IN_LIST recommended)
    list(APPEND problems "Recommends lacks ${wanted}")
  endif()
  if(wanted IN_LIST names)
    list(APPEND problems "Depends names ${wanted}, which is only recommended")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${deb}:\n  ${text}\nDepends: ${depends}\nRecommends: ${recommends}\nContents:\n${contents}")
endif()
