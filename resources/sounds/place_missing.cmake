# Copies each cue from FROM into TO unless TO already holds something of that name, so a
# user's own cue survives a rebuild.
#   cmake -DFROM=<generated cues> -DTO=<program folder> -P place_missing.cmake
file(GLOB cues "${FROM}/*.wav")
file(MAKE_DIRECTORY "${TO}")
foreach(cue IN LISTS cues)
  get_filename_component(name "${cue}" NAME)
  if(NOT EXISTS "${TO}/${name}" AND NOT IS_SYMLINK "${TO}/${name}")
    file(COPY_FILE "${cue}" "${TO}/${name}")
  endif()
endforeach()
