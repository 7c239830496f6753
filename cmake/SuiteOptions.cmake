# Compiler flags shared by every target of the suite.
add_library(suite_options INTERFACE)
target_compile_options(suite_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                               -Wnon-virtual-dtor -Wold-style-cast)
if(SUITE_WARNINGS_AS_ERRORS)
    target_compile_options(suite_options INTERFACE -Werror)
endif()
target_compile_definitions(suite_options INTERFACE QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII
                                                   SUITE_VERSION="${PROJECT_VERSION}")

# Hardening as Debian builds its packages. A setting the packager's CFLAGS, CXXFLAGS or LDFLAGS
# already make (CMake reads them into CMAKE_<LANG>_FLAGS and CMAKE_*_LINKER_FLAGS) is left to
# them, so their choice comes last and no macro is defined twice.
if(SUITE_HARDENING)
    include(CheckCXXCompilerFlag)
    include(CheckPIESupported)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" _suite_config)
    set(_suite_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_suite_config}}")
    # glibc's checked functions need the optimiser, and warn without it.
    if(NOT _suite_flags MATCHES "_FORTIFY_SOURCE")
        target_compile_definitions(suite_options INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    endif()
    if(NOT _suite_flags MATCHES "-f(no-)?stack-protector")
        target_compile_options(suite_options INTERFACE -fstack-protector-strong)
    endif()
    if(NOT _suite_flags MATCHES "-fcf-protection")
        check_cxx_compiler_flag(-fcf-protection SUITE_HAVE_CF_PROTECTION)
        if(SUITE_HAVE_CF_PROTECTION)
            target_compile_options(suite_options INTERFACE -fcf-protection)
        endif()
    endif()
    if(NOT "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-z[, ]?now")
        target_link_options(suite_options INTERFACE LINKER:-z,relro,-z,now)
    endif()
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

if(SUITE_SANITIZERS)
    set(_suite_san -fsanitize=address,undefined -fno-sanitize-recover=undefined
                   -fno-omit-frame-pointer)
    target_compile_options(suite_options INTERFACE ${_suite_san})
    target_link_options(suite_options INTERFACE ${_suite_san})
endif()

if(SUITE_THREAD_SANITIZER)
    set(_suite_tsan -fsanitize=thread -fno-omit-frame-pointer)
    target_compile_options(suite_options INTERFACE ${_suite_tsan})
    target_link_options(suite_options INTERFACE ${_suite_tsan})
endif()

include(GNUInstallDirs)

# Where an installed tree keeps the programs' data; common/ProgramData finds it from bin/.
set(SUITE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/velmora")

# Where an installed tree keeps the helpers the programs start, and that place seen from bin/;
# common/SiblingProgram finds them there.
set(SUITE_INSTALL_HELPERDIR "${CMAKE_INSTALL_LIBEXECDIR}/velmora")
file(RELATIVE_PATH SUITE_HELPER_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBEXECDIR}/velmora")

# Where the command lines' message catalogues live, seen from bin/: share/locale once
# installed, and the same place relative to the build tree's bin/ (common/CommandLineText).
file(RELATIVE_PATH SUITE_LOCALE_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LOCALEDIR}")

# A program of the suite: built into the shared bin directory and installed beside its siblings.
function(suite_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_BIN_DIR}")
    install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    suite_strip_comment("${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
endfunction()

# The compilers' version notes (.comment) go from installed programs, as Debian's strip does.
function(suite_strip_comment installed)
    if(CMAKE_OBJCOPY)
        install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\")")
    endif()
endfunction()

# A helper a program starts, not one for the PATH: beside the programs in the build tree, in
# libexec/velmora/ once installed.
function(suite_helper_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SUITE_BIN_DIR}")
    install(TARGETS ${target} RUNTIME DESTINATION "${SUITE_INSTALL_HELPERDIR}")
    suite_strip_comment("${SUITE_INSTALL_HELPERDIR}/$<TARGET_FILE_NAME:${target}>")
endfunction()

# Where an installed tree keeps the suite's documents (readme.txt, copyright, changelog).
set(SUITE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/velmora")

# A document for users (readme.txt): beside the programs in the build tree, in
# share/doc/velmora/ once installed.
function(suite_program_doc file)
    get_filename_component(_name "${file}" NAME)
    configure_file("${file}" "${SUITE_BIN_DIR}/${_name}" COPYONLY)
    install(FILES "${file}" DESTINATION "${SUITE_INSTALL_DOCDIR}")
endfunction()

# A data file a program reads (for example readme.txt): beside the programs in the build tree,
# in share/velmora/ once installed.
function(suite_program_data file)
    get_filename_component(_name "${file}" NAME)
    configure_file("${file}" "${SUITE_BIN_DIR}/${_name}" COPYONLY)
    install(FILES "${file}" DESTINATION "${SUITE_INSTALL_DATADIR}")
endfunction()

# The date of the source, for whatever the build writes down a date in (the package, the
# manual pages): the last commit's, unless the packager gives SOURCE_DATE_EPOCH. Two builds of
# one commit are then the same bytes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(SUITE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE SUITE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _suite_git ERROR_QUIET)
    if(NOT _suite_git EQUAL 0 OR SUITE_SOURCE_DATE_EPOCH STREQUAL "")
        # A source tree without its history: the time of the top CMakeLists.txt.
        file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" SUITE_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
    # A new commit configures again, so the date follows it.
    execute_process(COMMAND git rev-parse --absolute-git-dir WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE _suite_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${_suite_git_dir}/logs/HEAD")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_suite_git_dir}/logs/HEAD")
    endif()
endif()
