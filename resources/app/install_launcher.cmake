# Runs at install time, after the program: places the default cues beside it and the
# launcher and icon in the user's data folder. VANDRELIX_CUES and VANDRELIX_APP are set by
# the build.
set(program_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DFROM=${VANDRELIX_CUES} -DTO=${program_folder}
  -P "${VANDRELIX_APP}/../sounds/place_missing.cmake" COMMAND_ERROR_IS_FATAL ANY)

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
file(INSTALL "${VANDRELIX_APP}/vandrelix-timer.svg"
  DESTINATION "${data}/icons/hicolor/scalable/apps")
