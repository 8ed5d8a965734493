# Installs the build tree into a staging directory and checks that it holds a
# complete desktop application whose files agree with one another.
# Run with -P and BUILD_DIR, STAGE_DIR, APP_ID, ICON_SIZES (comma-separated),
# VERSION and APPSTREAMCLI.
cmake_minimum_required(VERSION 3.25)

set(prefix /usr)
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
    ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(root ${STAGE_DIR}${prefix})
set(problems "")

find_program(installed_program tarvosk PATHS ${root}/bin NO_DEFAULT_PATH NO_CACHE)
if(NOT installed_program)
  list(APPEND problems "no executable bin/tarvosk")
endif()

set(desktop_file ${root}/share/applications/${APP_ID}.desktop)
set(metainfo_file ${root}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(file IN ITEMS ${desktop_file} ${metainfo_file} ${root}/share/doc/tarvosk/copyright)
  if(NOT EXISTS ${file})
    file(RELATIVE_PATH shown ${root} ${file})
    list(APPEND problems "missing ${shown}")
  endif()
endforeach()

# Every size must be a PNG of that size: a swapped or stale picture looks blurred
# in menus but installs without complaint.
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
  set(icon ${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    list(APPEND problems "missing icon ${size}x${size}")
    continue()
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    list(APPEND problems "icon ${size}x${size} is not a PNG")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    list(APPEND problems "icon ${size}x${size} is ${width}x${height}")
  endif()
endforeach()

# The menu entry must start the installed program and name the installed icon.
if(EXISTS ${desktop_file})
  file(STRINGS ${desktop_file} exec_line REGEX "^Exec=")
  file(STRINGS ${desktop_file} icon_line REGEX "^Icon=")
  if(NOT exec_line STREQUAL "Exec=tarvosk")
    list(APPEND problems "desktop entry has '${exec_line}', not 'Exec=tarvosk'")
  endif()
  if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    list(APPEND problems "desktop entry has '${icon_line}', not 'Icon=${APP_ID}'")
  endif()
endif()

if(EXISTS ${metainfo_file})
  file(READ ${metainfo_file} metainfo)
  if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
    list(APPEND problems "metainfo lists no release")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND problems "metainfo's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
  endif()
  # Checks that the launchable names the installed desktop entry.
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain ${STAGE_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(APPEND problems "appstreamcli validate-tree failed:\n${output}")
  endif()
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "installed tree in ${STAGE_DIR}:\n  ${text}")
endif()
