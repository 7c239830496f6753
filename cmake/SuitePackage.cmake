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
# Loaded at run time, so no library dependency names them: Qt's window-system plugins, and a
# General MIDI sound font for .mid files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")
include(CPack)
