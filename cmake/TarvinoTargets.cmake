# Common settings for every target of our own.

function(tarvino_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TARVINO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x060400)
endfunction()

if(TARVINO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARVINO_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(TARVINO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Line tables only, compressed: enough for the sanitizers' stack traces, while full debug
  # information in every statically linked test program would fill more than 20 GB of disk.
  add_compile_options(-g1 -gz)
  add_link_options(-gz)
endif()

# tarvino_add_library(<name> [SOURCES ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library with public headers in include/<name>/ and sources in src/. Static, so that
# the program starts without looking up symbols across a dozen more shared objects.
function(tarvino_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  tarvino_compile_options(${name})
endfunction()

# tarvino_add_test(<name> SOURCES ... [LIBS ...] [ENV VAR=value ...])
# A Qt Test executable run by CTest in an isolated home (see tests/run-isolated).
function(tarvino_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  tarvino_compile_options(${name})
  tarvino_register_test(${name} ${name} ENV ${ARG_ENV})
endfunction()

# The areas whose tests read or write times of day and dates. Each of their tests runs once more
# west of UTC and once in a zone with a half-hour offset, where a time that passes through UTC or
# local time on its way shows up as a shifted hour or day.
set(TARVINO_ZONED_AREAS qml journeys extraprograms astro report switchprogram storage devices
    holidays clipboard project shell)
set(TARVINO_TEST_ZONES "los_angeles=America/Los_Angeles" "kolkata=Asia/Kolkata")

# tarvino_register_test(<test name> <executable target> [ENV VAR=value ...] [ARGS ...])
# Registers one more CTest run of an existing test executable. Its label is the name of the folder
# it is registered from (tests/platform/storage -> "storage"), so that "ctest -L storage" runs
# one area; the runs in other zones carry the label "zones" as well.
function(tarvino_register_test testname target)
  cmake_parse_arguments(ARG "" "" "ENV;ARGS" ${ARGN})
  get_filename_component(area "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  tarvino_add_ctest(${testname} ${target} "${area}" "${ARG_ENV}" "${ARG_ARGS}")
  # One program's main run is enough: its variants (another layout, another zone) test the same
  # code under other settings.
  if(area IN_LIST TARVINO_ZONED_AREAS AND testname STREQUAL target AND NOT "${ARG_ENV}" MATCHES "(^|;)TZ=")
    foreach(zone IN LISTS TARVINO_TEST_ZONES)
      string(REPLACE "=" ";" zone "${zone}")
      list(GET zone 0 suffix)
      list(GET zone 1 tz)
      tarvino_add_ctest(${testname}_${suffix} ${target} "${area};zones" "${ARG_ENV};TZ=${tz}" "${ARG_ARGS}")
    endforeach()
  endif()
endfunction()

# The views and journeys drive whole windows under the sanitizers: beside two hundred other tests
# on a busy machine one of them, or one data-driven function of it, may take longer than five minutes.
function(tarvino_add_ctest testname target labels env args)
  set(timeout 300)
  if(labels MATCHES "^(qml|journeys)(;|$)")
    set(timeout 900)
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=900000")
  endif()
  add_test(NAME ${testname}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/run-isolated $<TARGET_FILE:${target}> ${args})
  set_tests_properties(${testname} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QT_QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml;${env}"
    TIMEOUT ${timeout}
    LABELS "${labels}")
endfunction()
