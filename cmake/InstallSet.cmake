# The target vnt_install_set: every program and plug-in an installation holds, without the
# tests, benchmarks and fuzz targets, so a demo or an installation can be built on its own
# (cmake --build BUILD --target vnt_install_set). It is filled in once every folder has
# been read, so programs and plug-ins added later are found without a list to keep.

function(vnt_collect_programs dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    if(NOT child MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench|fuzz)(/|$)")
      vnt_collect_programs(${child} more)
      list(APPEND found ${more})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(vnt_fill_install_set)
  vnt_collect_programs(${PROJECT_SOURCE_DIR} programs)
  if(programs)
    add_dependencies(vnt_install_set ${programs})
  endif()
endfunction()

add_custom_target(vnt_install_set)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vnt_fill_install_set)
