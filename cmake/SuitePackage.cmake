# The Debian package of the whole suite: cpack -G DEB in the build directory writes
# velmora_<version>_amd64.deb. Its dependencies come from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Tarvish)
set(CPACK_PACKAGE_CONTACT "Tarvish <tarvish@example.org>")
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
foreach(_suite_library IN ITEMS MPV FLUIDSYNTH)
    get_directory_property(_suite_linked DIRECTORY "${PROJECT_SOURCE_DIR}/player/core/media"
                           DEFINITION ${_suite_library}_LINK_LIBRARIES)
    list(GET _suite_linked 0 _suite_file)
    get_filename_component(_suite_file "${_suite_file}" REALPATH)
    execute_process(COMMAND dpkg-query -S "${_suite_file}" OUTPUT_VARIABLE _suite_owner
                    RESULT_VARIABLE _suite_status ERROR_QUIET)
    if(_suite_status EQUAL 0 AND _suite_owner MATCHES "^([^:, ]+)")
        list(APPEND _suite_depends ${CMAKE_MATCH_1})
    else()
        message(WARNING "No Debian package holds ${_suite_file}: the package will not name it")
    endif()
endforeach()
list(JOIN _suite_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A General MIDI sound font for .mid files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")
include(CPack)
