# Small helpers shared by the subsystem CMakeLists files.

# The sources of a folder, when a target lists none: a new file joins its
# folder's target without another list to edit.
macro(hc_default_sources)
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
endmacro()

# hc_library(NAME [SOURCES...] DEPS...): a static library of one subsystem;
# by default every .cpp of its folder.
function(hc_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  hc_default_sources()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hc_test(NAME [SOURCES...] DEPS...): a GoogleTest program registered with
# CTest; by default every .cpp of its folder.
function(hc_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  hc_default_sources()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE HC_ASSETS_DIR="${HC_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "HOUSECAPER_DATA_DIR=${CMAKE_BINARY_DIR}/test-data")
endfunction()

# hc_bench(NAME SOURCES... DEPS...): a Google Benchmark program.
function(hc_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE HC_ASSETS_DIR="${HC_ASSETS_DIR}")
endfunction()
