# An exercise plug-in: a loadable module "exc_N.so" (no "lib" prefix) in the build's
# program folder. It links its own copies of the project's static libraries; everything is
# hidden but MakeForm, which the source marks with VNT_PLUGIN_EXPORT.
set(VNT_PLUGIN_DIR ${PROJECT_BINARY_DIR}/program CACHE INTERNAL "where plug-ins are built")

function(vnt_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VNT_PLUGIN_DIR}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # Nothing of the static libraries is exported, and a missing symbol fails the link
  # rather than the load in the pupil program.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  install(TARGETS ${name} LIBRARY DESTINATION vntnet3)
  # The setup program reads this list to put the demo pupils on exercises that can run.
  set_property(GLOBAL APPEND PROPERTY VNT_INSTALLED_PLUGINS ${name})
endfunction()
