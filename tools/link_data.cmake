# Links every entry of the checkout's data/ into a program folder, so that a program started
# there reads the checkout's data and writes its levels into data/levels.
file(GLOB entries RELATIVE ${SRC} ${SRC}/*)
foreach(entry ${entries})
  if(NOT EXISTS ${DST}/${entry})
    file(CREATE_LINK ${SRC}/${entry} ${DST}/${entry} SYMBOLIC)
  endif()
endforeach()
