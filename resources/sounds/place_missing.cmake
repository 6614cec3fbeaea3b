# Copies each cue from FROM into TO unless TO already holds something of that name, so a
# user's own cue survives a rebuild.
#   cmake -DFROM=<generated cues> -DTO=<program folder> -P place_missing.cmake
# Included instead, it leaves in DEFAULT_CUES the cues in TO that are the defaults as they
# come, placed now or earlier, and not a file of the user's.
file(GLOB cues "${FROM}/*.wav")
file(MAKE_DIRECTORY "${TO}")
set(DEFAULT_CUES)
foreach(cue IN LISTS cues)
  get_filename_component(name "${cue}" NAME)
  if(NOT EXISTS "${TO}/${name}" AND NOT IS_SYMLINK "${TO}/${name}")
    file(COPY_FILE "${cue}" "${TO}/${name}")
  endif()
  if(NOT IS_SYMLINK "${TO}/${name}" AND NOT IS_DIRECTORY "${TO}/${name}")
    file(SHA256 "${cue}" ours)
    file(SHA256 "${TO}/${name}" there)
    if(ours STREQUAL there)
      list(APPEND DEFAULT_CUES "${TO}/${name}")
    endif()
  endif()
endforeach()
