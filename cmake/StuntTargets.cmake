# Shared compile settings and helpers for the project's targets.

add_library(stunt_options INTERFACE)
target_compile_options(stunt_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 warns falsely about string concatenation at -O2 (its -Wrestrict is fixed in 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(stunt_options INTERFACE -Wno-restrict)
endif()
if(STUNT_WERROR)
  target_compile_options(stunt_options INTERFACE -Werror)
endif()
if(STUNT_SANITIZE)
  target_compile_options(stunt_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(stunt_options INTERFACE -fsanitize=address,undefined)
endif()
if(STUNT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "STUNT_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # All of our code is instrumented for coverage and checked by the sanitizers; only the
  # fuzz targets link libFuzzer's main.
  target_compile_options(stunt_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(stunt_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(stunt_options INTERFACE ${PROJECT_SOURCE_DIR})

# stunt_library(name SOURCES ... [DEPS ...]): a static library of our own code.
function(stunt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC stunt_options ${ARG_DEPS})
endfunction()

# stunt_test(name SOURCES ... [DEPS ...] [DRAWS]): a GoogleTest executable, each test a CTest
# case. DRAWS: its tests draw with OpenGL (Mesa's software rasteriser), and their processes
# run without the leak checker. At the exit of one of them, with the window and every
# thread of the driver already gone, the checker's own tracer crashed once ("Tracer caught
# signal 11", a read at 0xed8 inside it) and failed a passing test; nothing of ours runs by
# then and it could not be made to happen again (over a thousand runs). The address and
# undefined-behaviour checks stay on, and the driver's leaks are suppressed anyway.
function(stunt_test name)
  cmake_parse_arguments(ARG "DRAWS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE stunt_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(leaks "")
  if(ARG_DRAWS)
    set(leaks ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "STUNT_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${leaks})
endfunction()

# stunt_bench(name SOURCES ... [DEPS ...]): a Google Benchmark executable.
function(stunt_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE stunt_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every direct sub-folder of `dir` (relative to the current source folder) that
# holds a CMakeLists.txt, in name order.
function(stunt_add_subdirs dir)
  set(base ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${base} ${base}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${base}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# stunt_fuzz_target(name DEPS ...): the libFuzzer target fuzz_<name> from tests/fuzz/<name>/Fuzz.cpp,
# seeded by tests/fuzz/<name>/corpus/ (scripts/fuzz.sh runs every one).
function(stunt_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}/Fuzz.cpp)
  target_link_libraries(fuzz_${name} PRIVATE stunt_options ${ARG_DEPS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY STUNT_FUZZ_TARGETS ${name})
endfunction()
