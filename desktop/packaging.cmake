# SPDX-FileCopyrightText: 2026 The hissan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of what desktop/ installs: cpack -G DEB in a build tree.
# Its dependencies are the shared libraries the program links (found by
# dpkg-shlibdeps) and what it uses without linking: the fonts it maps the
# sheets' and the window's faces to, and Qt's Japanese translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hissan)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The hissan developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "long-division practice sheets, laid out the Japanese way")
set(CPACK_PACKAGE_DESCRIPTION
    "hissan prints practice sheets of long division as Japanese schools write it:\n"
    "the divisor, a curved bracket, the dividend under a bar, and room for the\n"
    "pupil's quotient and working, every numeral drawn from handwritten digits.\n"
    "29 kinds of problems, a preview, and a command line for whole class sets.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HISSAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HISSAN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-klee, fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-rocknroll, qt6-translations-l10n")
include(CPack)
