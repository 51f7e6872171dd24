# Every compile and link runs in a Ninja pool of one job per VELMORA_JOB_MEMORY_MB of the machine's memory:
# the heaviest units (a batch of a record family's serialisers or of their tests) take two gigabytes and more
# under the sanitizers, and the default job count must not exhaust the memory on a many-core machine.
set(VELMORA_JOB_MEMORY_MB 2048 CACHE STRING "Memory one compile or link job may take, in MiB (sizes the job pool)")
cmake_host_system_information(RESULT velmora_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR velmora_memory_jobs "${velmora_memory_mb} / ${VELMORA_JOB_MEMORY_MB}")
if(velmora_memory_jobs LESS 1)
  set(velmora_memory_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS velmora_memory=${velmora_memory_jobs})
set(CMAKE_JOB_POOL_COMPILE velmora_memory)
set(CMAKE_JOB_POOL_LINK velmora_memory)

option(VELMORA_PRECOMPILE "Precompile the headers nearly every unit includes (cmake/Precompiled*.h)" ON)
# Each header is precompiled once per tree, by the first target that asks for it, and the others reuse it:
# every target compiles with the same options, and the definitions they differ by appear in no precompiled
# header (CMake compiles with -Winvalid-pch, an error here, should one ever be refused). A precompiled
# header took as long as a unit and 170 MB, once per target.
function(velmora_precompile target header)
  if(VELMORA_PRECOMPILE)
    string(MAKE_C_IDENTIFIER ${header} key)
    get_property(owner GLOBAL PROPERTY velmora_precompiled_${key})
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/${header}>)
      set_property(GLOBAL PROPERTY velmora_precompiled_${key} ${target})
    endif()
  endif()
endfunction()

# One static library per subsystem folder: every .cpp below the folder except those under tests/.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Patterns match paths relative to the folder, so where the checkout lives does not matter.
  set(kept "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    set(relative "/${relative}")
    set(skip FALSE)
    foreach(pattern IN LISTS ARG_EXCLUDE ITEMS "/tests/")
      if(relative MATCHES "${pattern}")
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(sources ${kept})
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  velmora_precompile(${name} Precompiled.h)
endfunction()

# One GoogleTest executable per subsystem: every .cpp under the folder's tests/.
# THREADED names the files of tests/ whose cases run code on more than one thread (worker jobs, timers,
# the SDK simulators' threads), or ALL: they also make `<suite>_threaded_tests` (velmora_engine_tests ->
# velmora_engine_threaded_tests), which only a ThreadSanitizer tree builds (target velmora_threaded_tests,
# the tsan preset) and registers with ctest (label "threaded", THREADED_SHARDS shards, 4 unless told), so
# that it compiles and runs the threaded cases instead of whole suites. A test file that starts using
# threads belongs in its suite's list.
if(VELMORA_SANITIZE MATCHES "thread")
  add_custom_target(velmora_threaded_tests)
endif()
function(velmora_tests name)
  cmake_parse_arguments(ARG "" "THREADED_SHARDS" "DEPS;THREADED" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  velmora_test_executable(${name} "${ARG_DEPS}" ${sources})
  velmora_add_gtest(${name})
  if(ARG_THREADED)
    set(threaded "")
    if(ARG_THREADED STREQUAL "ALL")
      set(threaded ${sources})
    else()
      foreach(file IN LISTS ARG_THREADED)
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/tests/${file})
        if(NOT EXISTS ${path})
          message(FATAL_ERROR "${name}: the threaded test file tests/${file} does not exist")
        endif()
        list(APPEND threaded ${path})
      endforeach()
    endif()
    string(REGEX REPLACE "_tests$" "_threaded_tests" threaded_name ${name})
    velmora_test_executable(${threaded_name} "${ARG_DEPS}" ${threaded})
    set_target_properties(${threaded_name} PROPERTIES EXCLUDE_FROM_ALL ON)
    if(TARGET velmora_threaded_tests)
      if(NOT ARG_THREADED_SHARDS)
        set(ARG_THREADED_SHARDS 4)
      endif()
      add_dependencies(velmora_threaded_tests ${threaded_name})
      velmora_add_gtest(${threaded_name} SHARDS ${ARG_THREADED_SHARDS} TIMEOUT 600 LABELS threaded)
    endif()
  endif()
endfunction()

function(velmora_test_executable name deps)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${deps} velmora_testsupport GTest::gmock GTest::gtest)
  target_compile_definitions(${name} PRIVATE VELMORA_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources"
                                             VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  velmora_precompile(${name} PrecompiledTests.h)
endfunction()

set(VELMORA_TEST_SHARDS 4 CACHE STRING "Processes each GoogleTest executable's cases are spread over under ctest")

# Registers a GoogleTest executable with ctest as a few shards ("<target>:1/4" …), each one process that
# runs its part of the cases: starting a sanitizer process per case cost more than the cases. A failing
# case is named in the shard's output ("[  FAILED  ] Suite.Case", and "[ RUN      ]" before a crash),
# which `ctest --output-on-failure` prints. Run one case with `<executable> --gtest_filter=Suite.Case`.
# COST makes ctest start the shards before the cheaper tests when it has no timings of an earlier run
# (a clean tree), so that the longest ones do not run last on their own. FILTER is a --gtest_filter for
# the shards (such as "-Suite*" for cases registered as entries of their own). LABELS label the shards.
function(velmora_add_gtest target)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT;WORKING_DIRECTORY;COST;FILTER" "LABELS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS ${VELMORA_TEST_SHARDS})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test "${target}:${number}/${ARG_SHARDS}")
    set(filter "")
    if(ARG_FILTER)
      set(filter "--gtest_filter=${ARG_FILTER}")
    endif()
    add_test(NAME ${test} COMMAND ${target} --gtest_color=no ${filter} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
    set_tests_properties(${test} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    if(ARG_COST)
      set_tests_properties(${test} PROPERTIES COST ${ARG_COST})
    endif()
    if(ARG_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
  endforeach()
endfunction()
