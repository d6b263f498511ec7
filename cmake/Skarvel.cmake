# Shared build helpers.

set(SKARVEL_WARNINGS -Wall -Wextra)
set(SKARVEL_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)

# skarvel_library(name SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included from the project root.
function(skarvel_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${SKARVEL_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    # The game folders call each other in circles (see docs/architecture.md), so
    # the linker goes round them more than twice before it may give up on a symbol.
    set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# Tests that open a GL context skip leak checks under the sanitizers: the GL
# driver and the system bus keep allocations in modules unloaded at exit, which
# the leak checker can neither free nor name. Memory errors still count.
set(SKARVEL_GL_TEST_ENV ASAN_OPTIONS=detect_leaks=0)

# skarvel_test(name SOURCES ... [DEPS ...] [OPENS_GL])
# A GoogleTest program whose cases ctest runs one by one.
function(skarvel_test name)
    cmake_parse_arguments(ARG "OPENS_GL" "" "SOURCES;DEPS" ${ARGN})
    set(environment "")
    if(ARG_OPENS_GL)
        set(environment ${SKARVEL_GL_TEST_ENV})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${SKARVEL_WARNINGS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE SKARVEL_CONTENT_DIR="${SKARVEL_CONTENT_DIR}"
                                               SKARVEL_BINARY_DIR="${CMAKE_BINARY_DIR}")
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                         PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
endfunction()

# skarvel_tests(dir): adds a test folder under tests/ that mirrors a source folder.
function(skarvel_tests dir)
    if(EXISTS ${CMAKE_SOURCE_DIR}/tests/${dir}/CMakeLists.txt)
        add_subdirectory(${CMAKE_SOURCE_DIR}/tests/${dir} ${CMAKE_BINARY_DIR}/tests/${dir})
    endif()
endfunction()
