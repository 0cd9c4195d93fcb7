# Every installed plug-in gets the picture of its screen, which the teacher's pickers show:
# once the programs and plug-ins are installed, vnt_screenpictures (built with the tests and
# the developer programs) runs each installed plug-in on a throw-away installation and saves
# PREFIX/vntnet3/schermen/<screen>.png, where vntsetup takes them when it seeds the screens
# (and stores them at once when the folder holds an installation already). It is filled in
# once every folder has been read, so its install step comes after every plug-in's.

function(vnt_install_screen_pictures)
  if(NOT TARGET vnt_screenpictures OR NOT TARGET vnt_pluginhost)
    install(CODE "message(WARNING \"Geen schermafbeeldingen: bouw met VNT_BUILD_TESTS=ON, dan \
krijgt elk geïnstalleerd oefenscherm zijn afbeelding.\")")
    return()
  endif()
  install(CODE "
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/vntnet3\")
    message(STATUS \"Screen pictures: \${program}/schermen\")
    execute_process(
      COMMAND \"$<TARGET_FILE:vnt_screenpictures>\" \"\${program}\"
      RESULT_VARIABLE drawn
      OUTPUT_VARIABLE report
      ERROR_VARIABLE report)
    if(NOT drawn EQUAL 0)
      message(WARNING \"vnt_screenpictures \${program}: \${report}\")
    else()
      string(REGEX MATCH \"[0-9]+ pictures\" count \"\${report}\")
      message(STATUS \"Screen pictures: \${count}\")
    endif()
  ")
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vnt_install_screen_pictures)
