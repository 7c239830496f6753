# suite_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [ENVIRONMENT k=v ...]
#                [FUNCTIONS f ...] [TIMING f ...])
# One executable per test file; widget tests draw offscreen and never see the user's settings,
# nor do the command lines, which read them from XDG_CONFIG_HOME. They run in English whatever
# the developer's language: the programs' texts are compared as written.
# With FUNCTIONS, each named test function is a ctest entry of its own (<name>.<function>), so
# slow ones run in parallel; those also named in TIMING depend on the machine's load and carry
# the label `timing` (run them apart with `ctest -L timing`, or leave them out with -LE).
function(suite_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT;FUNCTIONS;TIMING" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE suite_options Qt6::Test ${ARG_LIBS})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config;SUITE_BIN_DIR=${SUITE_BIN_DIR};SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp:die_after_fork=0;${ARG_ENVIRONMENT}")
    if(NOT ARG_FUNCTIONS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}" ENVIRONMENT "${environment}")
        return()
    endif()
    foreach(function IN LISTS ARG_FUNCTIONS)
        set(labels ${ARG_LABELS})
        if(function IN_LIST ARG_TIMING)
            list(APPEND labels timing)
        endif()
        add_test(NAME ${name}.${function} COMMAND ${name} ${function})
        set_tests_properties(${name}.${function} PROPERTIES
            TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}" ENVIRONMENT "${environment}")
    endforeach()
endfunction()
