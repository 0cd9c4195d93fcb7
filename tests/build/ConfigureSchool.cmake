# Configures SOURCE in a fresh folder BUILD with the tests and benchmarks off and the test
# and benchmark packages hidden from find_package; fails when the configure does.
file(REMOVE_RECURSE ${BUILD})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
          -DVNT_BUILD_TESTS=OFF -DVNT_BUILD_BENCH=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON --no-warn-unused-cli
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure without the test packages failed:\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${BUILD})
