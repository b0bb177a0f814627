# The Debian package (scripts/package): everything `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiverly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "darts scorer for electronic dartboards")
set(CPACK_PACKAGE_DESCRIPTION
"Quiverly keeps score for electronic darts played on a modified dartboard whose segment
switches reach the computer as key strokes. It plays Count-Up, Eagle's Eye, the zero-one
games 301 to 1501, Cricket and more for up to four players, with awards, sounds, a
statistics log and rankings. An ordinary PC keyboard stands in for a board.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quiverly developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The linked libraries are found by dpkg-shlibdeps; what the programs load at run time is named
# here: Qt's window system plugins, hidapi (the USB-IO library opens it with dlopen), and fonts for
# the board's Latin and Japanese text.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libhidapi-hidraw0, fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
