# One library target per folder. Sources are globbed so that adding a class pair needs no
# edit here; our own code builds with warnings as errors.
set(RA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

# Layers by include rule: each layer's targets export a header tree of their own under
# <build>/include, holding only what the layer's dependants may include. A target sees the
# trees of the layers it links and nothing else, so game/ including content/ or app/, or
# engine/ including game/, fails to compile. The engine's exported tree leaves out its
# detail/ folders; engine sources, tests and the declared test-support target see them.
set(RA_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)

# <build>/include/<tree>/<folder> links to the source folder <folder>.
function(ra_link_folder tree folder)
  set(dst ${RA_INCLUDE_ROOT}/${tree}/${folder})
  if(NOT IS_SYMLINK ${dst})
    file(MAKE_DIRECTORY ${RA_INCLUDE_ROOT}/${tree})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dst} SYMBOLIC)
  endif()
endfunction()

# The engine's public tree: every header outside a detail/ folder, linked one by one (a new
# header re-runs the configuration through the glob).
function(ra_link_engine_public)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/engine/*.h)
  foreach(h ${headers})
    if(h MATCHES "/detail/")
      continue()
    endif()
    set(dst ${RA_INCLUDE_ROOT}/engine-public/${h})
    if(NOT IS_SYMLINK ${dst})
      get_filename_component(dir ${dst} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${h} ${dst} SYMBOLIC)
    endif()
  endforeach()
endfunction()

ra_link_engine_public()
ra_link_folder(engine-internal engine)
foreach(layer game content app)
  ra_link_folder(${layer} ${layer})
endforeach()

# The include folders of a layer: what its own sources see, what it exports.
function(ra_layer_includes layer private_out public_out)
  if(layer STREQUAL "engine")
    set(${private_out} ${RA_INCLUDE_ROOT}/engine-internal PARENT_SCOPE)
    set(${public_out} ${RA_INCLUDE_ROOT}/engine-public PARENT_SCOPE)
  else()
    set(${private_out} ${RA_INCLUDE_ROOT}/${layer} PARENT_SCOPE)
    set(${public_out} ${RA_INCLUDE_ROOT}/${layer} PARENT_SCOPE)
  endif()
endfunction()

# Tests, fuzz targets and benchmarks that need engine internals or the tests' own helpers
# link this target; nothing else sees them.
add_library(ra_test_support INTERFACE)
target_include_directories(ra_test_support INTERFACE ${PROJECT_SOURCE_DIR})

# A library of the calling folder's sources, sub-folders included. FOLDERS takes the sources
# of only those sub-folders; EXCLUDE leaves sub-folders out (they make a library of their own).
function(ra_module target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;FOLDERS;EXCLUDE" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" layer "${rel}")
  ra_layer_includes(${layer} own exported)
  if(ARG_FOLDERS)
    set(srcs "")
    foreach(folder ${ARG_FOLDERS})
      file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND srcs ${folder_srcs})
    endforeach()
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PRIVATE ${own} PUBLIC ${exported})
    target_compile_options(${target} PRIVATE ${RA_WARNINGS})
    if(layer STREQUAL "engine")
      # The engine drops a parameter it does not use rather than silence it.
      target_compile_options(${target} PRIVATE -Wunused-parameter)
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${exported})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# An executable from every .cpp in the calling folder; sets FOUND in the caller when there was one.
# RECURSE takes the sub-folders' sources too, except those of a sub-folder with a CMakeLists.txt
# of its own (that one makes an executable of its own).
# It sees the headers of what it links (DEPS); tests add ra_test_support themselves.
function(ra_folder_executable target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(own_list ${own_lists})
      get_filename_component(own_dir ${own_list} DIRECTORY)
      list(FILTER srcs EXCLUDE REGEX "^${own_dir}/")
    endforeach()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT srcs)
    set(FOUND FALSE PARENT_SCOPE)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${RA_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${target} PRIVATE RA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(FOUND TRUE PARENT_SCOPE)
endfunction()

# A gtest executable from every .cpp in the calling folder (RECURSE: and its sub-folders, as
# above), its tests discovered by ctest.
function(ra_test target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  set(recurse "")
  if(ARG_RECURSE)
    set(recurse RECURSE)
  endif()
  ra_folder_executable(${target} ${recurse} DEPS ra_test_support ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(FOUND)
    # A ctest name is the gtest name: each instantiation of a parameterised test names its rows
    # (a name generator), and the row's printed value (its PrintTo) stays out of the name.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "RA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    set_property(GLOBAL APPEND PROPERTY RA_GTEST_TARGETS ${target})
  endif()
endfunction()

# A Google Benchmark executable from every .cpp in the calling folder.
function(ra_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  ra_folder_executable(${target} DEPS ${ARG_DEPS} benchmark::benchmark)
endfunction()
