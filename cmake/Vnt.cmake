# Shared build helpers.

# Adds a folder when it holds a CMakeLists.txt, so work in progress elsewhere never
# stops the build of what is already there.
function(vnt_add_subdirectory_if_listed dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

function(vnt_add_subdirectories_with_lists parent)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${child})
      add_subdirectory(${rel})
    endif()
  endforeach()
endfunction()

# Collects the .cpp files of the given folders (relative to the current source folder).
function(vnt_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A static library of the project; include paths start at the repository root, so
# headers are included as "platform/core/Clock.h".
function(vnt_add_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  vnt_glob_sources(sources ${ARG_DIRS})
  if(NOT sources)
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// no sources yet\n")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# A GoogleTest executable registered with ctest. Tests run offscreen with a pinned
# locale and time zone, so they never need a display and read dates the same way.
function(vnt_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vnt_test_support ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    VNT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VNT_BINARY_DIR="${PROJECT_BINARY_DIR}"
    VNT_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;TZ=Europe/Amsterdam")
endfunction()

# Exercise plug-ins. A plug-in is a loadable module "exc_N.so" (no "lib" prefix) in the
# build's program folder. It links its own copies of the project's static libraries;
# everything is hidden but MakeForm, which its entry file exports with VNT_EXPORT_MAKEFORM.
set(VNT_PLUGIN_DIR ${PROJECT_BINARY_DIR}/program CACHE INTERNAL "where plug-ins are built")

# A frame that plug-in families build on, in plugins/<frame>/: core/ becomes vnt_<frame>
# (no widgets; it links the plug-in frame), ui/ becomes vnt_<frame>_widgets (the windows,
# on the cell control). A frame has no plug-ins of its own.
#   vnt_add_plugin_frame(lists CORE_LIBS vnt_engine vnt_foundation)
function(vnt_add_plugin_frame frame)
  cmake_parse_arguments(ARG "" "" "CORE_LIBS;UI_LIBS" ${ARGN})
  vnt_add_library(vnt_${frame} DIRS core LIBS vnt_plugin_frame ${ARG_CORE_LIBS})
  vnt_add_library(vnt_${frame}_widgets DIRS ui
    LIBS vnt_${frame} vnt_engine_widgets ${ARG_UI_LIBS})
endfunction()

# A family of plug-ins: its core/ and ui/ as a frame of its own (vnt_<family> and
# vnt_<family>_widgets), and each PLUGINS pair "exc_N Entry.cpp" one module from its entry
# file. ON names the frame the family builds on: its core links the frame's core, its ui
# the frame's ui. A family has at least one plug-in.
#   vnt_add_plugin_family(automation CORE_LIBS vnt_engine PLUGINS exc_45 Exc45.cpp)
#   vnt_add_plugin_family(lists_column ON lists PLUGINS exc_3 Exc3.cpp)
function(vnt_add_plugin_family family)
  cmake_parse_arguments(ARG "" "ON" "CORE_LIBS;UI_LIBS;PLUGINS" ${ARGN})
  list(LENGTH ARG_PLUGINS count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "vnt_add_plugin_family(${family}): PLUGINS takes pairs of name and entry file")
  endif()
  set(frame_core)
  set(frame_ui)
  if(ARG_ON)
    set(frame_core vnt_${ARG_ON})
    set(frame_ui vnt_${ARG_ON}_widgets)
  endif()
  vnt_add_plugin_frame(${family}
    CORE_LIBS ${frame_core} ${ARG_CORE_LIBS} UI_LIBS ${frame_ui} ${ARG_UI_LIBS})
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARG_PLUGINS ${i} name)
    list(GET ARG_PLUGINS ${j} entry)
    vnt_add_plugin_module(${name} SOURCES ${entry} LIBS vnt_${family}_widgets)
  endforeach()
endfunction()

# One module; vnt_add_plugin_family calls it for each plug-in of a family.
function(vnt_add_plugin_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VNT_PLUGIN_DIR}
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # The entry file names its module (for the log) by this, so the name is written once.
  target_compile_definitions(${name} PRIVATE VNT_PLUGIN_NAME="${name}")
  # Nothing of the static libraries is exported, and a missing symbol fails the link
  # rather than the load in the pupil program.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  install(TARGETS ${name} LIBRARY DESTINATION vntnet3)
  # The setup program reads this list to put the demo pupils on exercises that can run.
  set_property(GLOBAL APPEND PROPERTY VNT_INSTALLED_PLUGINS ${name})
endfunction()

# A shared area in common/<area>/, for what both programs open: presentation/ becomes
# vnt_common_<area> (no widgets) and, once the area has windows, forms/ becomes
# vnt_common_<area>_forms. The programs link them like their own libraries.
#   vnt_add_common_area(report LIBS vnt_platform_print)
function(vnt_add_common_area area)
  cmake_parse_arguments(ARG "" "" "LIBS;FORMS_LIBS" ${ARGN})
  vnt_add_library(vnt_common_${area} DIRS presentation LIBS vnt_foundation ${ARG_LIBS})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/forms)
    vnt_add_library(vnt_common_${area}_forms DIRS forms
      LIBS vnt_common_${area} vnt_foundation_widgets vnt_platform_widgets Qt6::Widgets
           ${ARG_FORMS_LIBS})
  endif()
endfunction()
