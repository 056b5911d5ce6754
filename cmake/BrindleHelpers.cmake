# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The pseudo languages' catalogues, made for the tests (translations/CMakeLists.txt).
set(BRINDLE_PSEUDO_CATALOGUES ${CMAKE_BINARY_DIR}/translations/pseudo)

# Where every test runs: the offscreen platform, and a store, home and menu
# folder of its own below the build, never the user's; the pseudo languages
# within reach.
set(BRINDLE_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;BRINDLE_REGISTRY=${CMAKE_BINARY_DIR}/test-home/do-not-use.db;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/share;HOME=${CMAKE_BINARY_DIR}/test-home;BRINDLE_PSEUDO_CATALOGUES=${BRINDLE_PSEUDO_CATALOGUES}")

# Registers a test; every test of the build comes through here. It runs in that
# environment, with more variables where it needs them. OWN_ENVIRONMENT leaves
# that environment out, for the tests that make their own: the desktop suites,
# which start the programs on real displays, and the checks of the package.
# Further properties are the caller's to set.
#   brindle_register_test(<name> COMMAND <command...> [OWN_ENVIRONMENT] [ENVIRONMENT <var=value...>]
#                         [TIMEOUT <seconds>] [LABELS <labels...>] [WORKING_DIRECTORY <folder>])
# An argument of the command may hold a list ("a;b"): it is passed whole.
function(brindle_register_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OWN_ENVIRONMENT" "TIMEOUT;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT;LABELS")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(ARG_OWN_ENVIRONMENT)
    set(environment "${ARG_ENVIRONMENT}")
  else()
    set(environment "${BRINDLE_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}")
  endif()
  set(folder)
  if(ARG_WORKING_DIRECTORY)
    set(folder WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND} ${folder})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# One test executable per unit. Pure-code units use GoogleTest; widget units
# use Qt Test. Nothing is made when the build has no tests.
#   brindle_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
#   brindle_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
function(brindle_add_unit_test name framework)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${framework})
  brindle_register_test(${name} COMMAND ${name})
endfunction()

function(brindle_add_gtest name)
  brindle_add_unit_test(${name} "GTest::gtest;GTest::gtest_main" ${ARGN})
endfunction()

function(brindle_add_qtest name)
  brindle_add_unit_test(${name} Qt6::Test ${ARGN})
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

# A header, made at build time, that holds the text of a source file as a
# constexpr string: no file to find and read when the program runs.
#   brindle_embed_text(<target> <file> <header> <symbol> <namespace>)
# <header> is the include path below the build's generated folder, which the
# target gets as a private include directory.
function(brindle_embed_text target file header symbol namespace)
  set(dir ${PROJECT_BINARY_DIR}/generated)
  add_custom_command(OUTPUT ${dir}/${header}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${dir}/${header} -DSYMBOL=${symbol}
            -DNAMESPACE=${namespace} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${header})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
