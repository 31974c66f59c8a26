# Build rules shared by every folder: one static library per subsystem folder,
# one test program per mirrored test folder.

add_library(vela_options INTERFACE)
target_compile_options(vela_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
  -Wimplicit-fallthrough -Wold-style-cast -Wcast-qual)
if(VELA_WERROR)
  target_compile_options(vela_options INTERFACE -Werror)
endif()
if(VELA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(vela_options INTERFACE ${_san})
  target_link_options(vela_options INTERFACE ${_san})
endif()

# Where the game's data folder lives in a source checkout; Paths falls back to it.
set(VELA_SOURCE_DATA_DIR "${PROJECT_SOURCE_DIR}/data")

# vela_module(<target> DIR <folder> [DEPS <targets...>] [PRIVATE_LIBS <libs...>])
# Every .cpp in <folder> goes into the static library <target>.
function(vela_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS;PRIVATE_LIBS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/*.cpp")
  if(NOT _srcs)
    # Headers only, so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE vela_options ${M_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC vela_options ${M_DEPS})
  if(M_PRIVATE_LIBS)
    target_link_libraries(${target} PRIVATE ${M_PRIVATE_LIBS})
  endif()
endfunction()

# vela_tests(<target> DIR <folder> DEPS <targets...>)
# Every .cpp in <folder> goes into one GoogleTest program, registered with CTest.
function(vela_tests target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${target} ${_srcs})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "VELA_DATA_DIR=${VELA_SOURCE_DATA_DIR}")
endfunction()

# vela_gl_test(<target> SOURCE <file> DEPS <targets...>)
# A GoogleTest program that draws with GL, run as one CTest test in an X server of its own
# (Xvfb with Mesa's software GL) when xvfb-run is there, as it is otherwise (its tests skip when
# no GL context can be made). The X and D-Bus client libraries keep allocations until exit,
# which the leak checker would report as ours: the headless tests check our code for leaks.
function(vela_gl_test target)
  cmake_parse_arguments(G "" "SOURCE" "DEPS" ${ARGN})
  add_executable(${target} ${G_SOURCE})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${G_DEPS} GTest::gtest GTest::gtest_main)
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set(_command ${XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${target}>)
  else()
    set(_command $<TARGET_FILE:${target}>)
  endif()
  add_test(NAME ${target} COMMAND ${_command})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "VELA_DATA_DIR=${VELA_SOURCE_DATA_DIR};ASAN_OPTIONS=abort_on_error=1:detect_leaks=0"
    RESOURCE_LOCK xvfb)
endfunction()
