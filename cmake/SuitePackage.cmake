# The Debian package of the whole suite: cpack -G DEB in the build directory writes
# velmora_<version>_amd64.deb. Its dependencies come from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Tarvish)

# Who answers for the package, filled in by whoever builds it for others; Debian's own
# DEBFULLNAME and DEBEMAIL give the default.
set(_suite_maintainer "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(_suite_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(SUITE_PACKAGE_MAINTAINER "${_suite_maintainer}" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")
set(SUITE_PACKAGE_HOMEPAGE "" CACHE STRING "The suite's web page, for the package's Homepage field")
if(SUITE_PACKAGE_MAINTAINER STREQUAL "" OR SUITE_PACKAGE_HOMEPAGE STREQUAL "")
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        message(WARNING "Set SUITE_PACKAGE_MAINTAINER and SUITE_PACKAGE_HOMEPAGE before giving "
                        "the package to anyone: without them it names a placeholder maintainer "
                        "and no homepage.")
    endif()
endif()
if(SUITE_PACKAGE_MAINTAINER STREQUAL "")
    set(CPACK_PACKAGE_CONTACT "Tarvish <tarvish@example.org>")
else()
    set(CPACK_PACKAGE_CONTACT "${SUITE_PACKAGE_MAINTAINER}")
endif()
if(NOT SUITE_PACKAGE_HOMEPAGE STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SUITE_PACKAGE_HOMEPAGE}")
endif()

# The changelog's date, from the source's (string(TIMESTAMP) reads SOURCE_DATE_EPOCH).
set(_suite_epoch_given "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${SUITE_SOURCE_DATE_EPOCH}")
string(TIMESTAMP SUITE_SOURCE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(_suite_epoch_given STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    set(ENV{SOURCE_DATE_EPOCH} "${_suite_epoch_given}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/SuiteCPackProject.cmake.in"
               "${PROJECT_BINARY_DIR}/SuiteCPackProject.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/SuiteCPackProject.cmake")

# What Debian asks of every package: the copyright, the changelog (compressed without a name
# or time, so it is the same bytes each build), and the notes on lintian's remarks kept.
set(_suite_debian "${PROJECT_SOURCE_DIR}/desktop/debian")
configure_file("${_suite_debian}/changelog.in" "${PROJECT_BINARY_DIR}/debian/changelog" @ONLY)
configure_file("${_suite_debian}/copyright" "${PROJECT_BINARY_DIR}/debian/copyright" @ONLY)
execute_process(COMMAND gzip -9nf "${PROJECT_BINARY_DIR}/debian/changelog")
install(FILES "${PROJECT_BINARY_DIR}/debian/changelog.gz" "${PROJECT_BINARY_DIR}/debian/copyright"
        DESTINATION "${SUITE_INSTALL_DOCDIR}")
install(FILES "${_suite_debian}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME velmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "MP3 player, renamer and scanner")
# The summary above is the first line of the package's description; CPack indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmora plays MP3, WAV, MIDI, MOD, AVI and MPEG files from a playlist, with
fades, speed control and an ID3v1 tag editor. Quillet renames MP3 files after
their tags from a template; Dorvane writes a text catalogue of the MP3 files
of a folder tree.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library dependency names them: Qt's window-system plugins, and
# libmpv and FluidSynth, which the player opens on first use. Their packages are the ones
# that hold the libraries this build was made against.
set(_suite_depends qt6-qpa-plugins)
# The oldest versions with what the player uses: libmpv's client API 2.0 and FluidSynth 2.3.
set(_suite_minimum_MPV 0.35)
set(_suite_minimum_FLUIDSYNTH 2.3)
foreach(_suite_library IN ITEMS MPV FLUIDSYNTH)
    get_directory_property(_suite_linked DIRECTORY "${PROJECT_SOURCE_DIR}/player/core/media"
                           DEFINITION ${_suite_library}_LINK_LIBRARIES)
    list(GET _suite_linked 0 _suite_file)
    get_filename_component(_suite_file "${_suite_file}" REALPATH)
    execute_process(COMMAND dpkg-query -S "${_suite_file}" OUTPUT_VARIABLE _suite_owner
                    RESULT_VARIABLE _suite_status ERROR_QUIET)
    if(_suite_status EQUAL 0 AND _suite_owner MATCHES "^([^:, ]+)")
        list(APPEND _suite_depends "${CMAKE_MATCH_1} (>= ${_suite_minimum_${_suite_library}})")
    else()
        message(WARNING "No Debian package holds ${_suite_file}: the package will not name it")
    endif()
endforeach()
list(JOIN _suite_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A General MIDI sound font for .mid files, and Qt's own translations for its dialogs' buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm, qt6-translations-l10n")
include(CPack)
