# Runs at install time, after the program: places the default cues beside it and the
# launcher and icon in the user's data folder, and lists each in the install manifest so an
# uninstall finds them. VANDRELIX_CUES and VANDRELIX_APP are set by the build.
set(FROM "${VANDRELIX_CUES}")
set(TO "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
include("${VANDRELIX_APP}/../sounds/place_missing.cmake")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${DEFAULT_CUES})

set(data "$ENV{XDG_DATA_HOME}")
if(NOT data)
  set(data "$ENV{HOME}/.local/share")
endif()
set(data "$ENV{DESTDIR}${data}")

# The program's path as a quoted argument of a launcher's Exec line.
set(exec "${CMAKE_INSTALL_PREFIX}/vandrelix-timer")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
set(VANDRELIX_EXEC "${exec}")

message(STATUS "Installing: ${data}/applications/vandrelix-timer.desktop")
configure_file("${VANDRELIX_APP}/vandrelix-timer.desktop.in"
  "${data}/applications/vandrelix-timer.desktop" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${data}/applications/vandrelix-timer.desktop")
file(INSTALL "${VANDRELIX_APP}/vandrelix-timer.svg"
  DESTINATION "${data}/icons/hicolor/scalable/apps")
