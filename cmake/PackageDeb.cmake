# `cpack -G DEB` in a build tree makes the Debian package of what cmake/Install.cmake
# installs, under /usr, with stripped binaries. The run-time dependencies come from the
# shared libraries (dpkg-shlibdeps); only what the program loads by name is listed here.
set(PANNORIX_PACKAGE_MAINTAINER "Pannorix developers <pannorix@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pannorix)
set(CPACK_PACKAGE_VENDOR "The Pannorix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "page design toolbox for Taobao and Tmall shops")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PANNORIX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name, so invisible to dpkg-shlibdeps: Qt's SVG image plugin draws the
# pictures, the CJK font shows the Chinese captions, the translations the standard
# buttons in Chinese, the Wayland plugin a native client on Wayland desktops.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The body of the description; its first line is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pannorix gives the page designers of shops on the Taobao and Tmall
marketplaces one window with the tools of their day: code generators whose
output they paste into the shop editor (navigation CSS, CSS snippets, a
messenger status badge, a full-screen carousel, a poster and a sale
countdown block), a screen colour picker with magnifier and saved colours,
an HTML preview, a translation window and links to design websites.
.
The pannorix-gen command writes the code of the same generators for
scripts and batch work.")

include(CPack)
