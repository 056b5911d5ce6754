# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# One test executable per unit. Pure-code units use GoogleTest; widget units
# use Qt Test and run on the offscreen platform, set here and nowhere else.
#
#   brindle_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
#   brindle_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
function(brindle_add_gtest name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BRINDLE_REGISTRY=${CMAKE_BINARY_DIR}/test-home/do-not-use.db;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/share;HOME=${CMAKE_BINARY_DIR}/test-home"
    TIMEOUT 300)
endfunction()

function(brindle_add_qtest name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BRINDLE_REGISTRY=${CMAKE_BINARY_DIR}/test-home/do-not-use.db;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/share;HOME=${CMAKE_BINARY_DIR}/test-home"
    TIMEOUT 300)
endfunction()

# Compiles a generated resource file into an object library, so every program
# or test that links it carries the resources.
#   brindle_add_art_resources(<target> <name> <qrc>)
function(brindle_add_art_resources target name qrc)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}_rcc.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND Qt6::rcc --no-compress --name ${name} --output ${out} ${qrc}
    DEPENDS ${qrc} brindle_art
    COMMENT "Compiling ${name} resources"
    VERBATIM)
  add_library(${target} OBJECT ${out})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()
