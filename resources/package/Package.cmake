# The system-wide layout, for a Debian package (tools/package): the program on the PATH, its
# modules in lib/vandrelix-timer, the shipped cues in a data folder of their own (the program
# reads them from <program folder>/../share/vandrelix-timer when its own folder is not the
# user's to write), the launcher, icons, AppStream metadata, man page and the documents Debian
# asks for. Included by the root CMakeLists.txt when VANDRELIX_PACKAGE is on; paths are
# relative to the prefix, /usr in the package.

set(package_source ${CMAKE_CURRENT_LIST_DIR})
set(package_build ${CMAKE_BINARY_DIR}/package)
set(VANDRELIX_APP_ID org.vandrelix.Timer)  # the name the program takes on the session bus
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The address and the contact the program shows, and the copyright holder of the licence.
file(STRINGS ${PROJECT_SOURCE_DIR}/about/About.h.in website REGEX "WebsiteUrl = ")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" VANDRELIX_WEBSITE "${website}")
file(STRINGS ${PROJECT_SOURCE_DIR}/about/About.h.in email REGEX "EmailUrl = ")
string(REGEX REPLACE ".*\"mailto:(.*)\".*" "\\1" VANDRELIX_EMAIL "${email}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([0-9]+) ([^\n]+)\n" notice "${license}")
set(VANDRELIX_COPYRIGHT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(VANDRELIX_MAINTAINER "${CMAKE_MATCH_2} <${VANDRELIX_EMAIL}>")

# The licence's text after its notice, as a copyright file's indented paragraphs.
string(FIND "${license}" "${notice}" at)
string(LENGTH "${notice}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${license}" ${at} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(VANDRELIX_LICENSE_TERMS " ${terms}")

# Dates from SOURCE_DATE_EPOCH when set, so the same sources give the same package.
string(TIMESTAMP VANDRELIX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP VANDRELIX_RELEASE_DATE "%Y-%m-%d" UTC)

set(VANDRELIX_EXEC vandrelix-timer)
configure_file(${PROJECT_SOURCE_DIR}/resources/app/vandrelix-timer.desktop.in
  ${package_build}/${VANDRELIX_APP_ID}.desktop @ONLY)
configure_file(${package_source}/metainfo.xml.in
  ${package_build}/${VANDRELIX_APP_ID}.metainfo.xml @ONLY)
configure_file(${package_source}/copyright.in ${package_build}/copyright @ONLY)
configure_file(${package_source}/changelog.in ${package_build}/changelog @ONLY)
configure_file(${package_source}/vandrelix-timer.1.in ${package_build}/vandrelix-timer.1 @ONLY)

# Debian wants the man page and changelog compressed at the highest level, without a time stamp.
set(compressed)
foreach(document changelog vandrelix-timer.1)
  add_custom_command(OUTPUT ${package_build}/${document}.gz
    COMMAND gzip -9nkf ${package_build}/${document}
    DEPENDS ${package_build}/${document})
  list(APPEND compressed ${package_build}/${document}.gz)
endforeach()

# What the package holds; tools/package builds this alone rather than the test suites, and
# CPack installs without building everything first.
add_custom_target(package_contents ALL DEPENDS ${compressed})
add_dependencies(package_contents vandrelix-timer vandrelix-web cue_files)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS vandrelix-timer RUNTIME DESTINATION bin)
# The web server's module, in the program's private library folder, where the program looks
# for it (<program folder>/../lib/vandrelix-timer); not executable, as Debian wants of shared
# objects. dpkg-shlibdeps reads it too, so Qt's HTTP server stays among the dependencies.
install(TARGETS vandrelix-web LIBRARY DESTINATION lib/vandrelix-timer
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The sound module, in the program's private library folder, where the program looks for it;
# not executable, as Debian wants of shared objects. dpkg-shlibdeps reads it too, so Qt
# Multimedia stays among the dependencies.
install(TARGETS vandrelix-sound LIBRARY DESTINATION lib/vandrelix-timer
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(cues)
foreach(cue start pause warning tick alarm)
  list(APPEND cues ${VANDRELIX_GENERATED_CUES}/${cue}.wav)
endforeach()
install(FILES ${cues} DESTINATION share/vandrelix-timer)
install(FILES ${package_build}/${VANDRELIX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/vandrelix-timer.svg
  DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/vandrelix-timer.png
  DESTINATION share/icons/hicolor/32x32/apps)
install(FILES ${package_build}/${VANDRELIX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${package_build}/vandrelix-timer.1.gz DESTINATION share/man/man1)
install(FILES ${package_build}/copyright ${package_build}/changelog.gz
  DESTINATION share/doc/vandrelix-timer)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrelix-timer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANDRELIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANDRELIX_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "countdown timer to keep on screen while you speak, teach or work")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A narrow strip, or the whole screen in large type, shows the remaining time;
GO!, PAUSE, RESET and EXIT drive it. At the warning time the digits turn red
and a tick sounds each second; at zero an alarm sounds and a message shows.
.
The running timer also answers the command line and the session bus, and can
serve its time to a browser on a second screen or a phone. Each user's
settings live in ~/.config/vandrelix-timer.]=])
# Dependencies from the libraries the program links, read by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform, for a Wayland session whose Xwayland does not start; X11 stays the
# usual way, so it is recommended rather than needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Qt's own translations, so the standard dialogs and buttons speak the user's language too; the
# program's own are built into it, and it runs the same without them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
