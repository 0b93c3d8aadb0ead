# One library target per folder. Sources are globbed so that adding a class pair needs no
# edit here; our own code builds with warnings as errors.
set(RA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

function(ra_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${RA_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# An executable from every .cpp in the calling folder; sets FOUND in the caller when there was one.
function(ra_folder_executable target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(FOUND FALSE PARENT_SCOPE)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${RA_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${target} PRIVATE RA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(FOUND TRUE PARENT_SCOPE)
endfunction()

# A gtest executable from every .cpp in the calling folder, its tests discovered by ctest.
function(ra_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  ra_folder_executable(${target} DEPS ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(FOUND)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "RA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# A Google Benchmark executable from every .cpp in the calling folder.
function(ra_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  ra_folder_executable(${target} DEPS ${ARG_DEPS} benchmark::benchmark)
endfunction()
