# The Debian package, built with CPack from the install rules:  cpack -G DEB  in the build folder.
#
# Library dependencies come from dpkg-shlibdeps (package dpkg-dev). The packages listed by hand below
# are what the program needs at run time without linking them.

set(CPACK_PACKAGE_NAME "brovanel")
set(CPACK_PACKAGE_VENDOR "Brovanel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "questionnaire web : le formulaire HTML et son script PHP")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "brovanel")
set(CPACK_STRIP_FILES ON)

set(BROVANEL_PACKAGE_MAINTAINER "Brovanel maintainers <maintainers@users.noreply.c-seed-e183d714.example>"
    CACHE STRING "Maintainer field of the Debian package: a name and an e-mail address")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BROVANEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "devel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The long description; CPack puts the summary above it, indents it and turns empty lines into " .".
set(CPACK_PACKAGE_DESCRIPTION
    "Brovanel construit un questionnaire pour le web sans écrire de balises.
Chaque insertion (titre, formulaire, textes, nombres bornés, cases à
cocher, boutons radio, listes déroulantes, zones de texte, envoi de
fichiers) ajoute ses éléments à deux documents tenus côte à côte : la
page HTML qui porte le formulaire et le script PHP qui reçoit les
réponses.

Les deux documents sont enregistrés ensemble, prêts pour un hébergement
PHP, et se rouvrent pour être corrigés élément par élément. L'interface
est en français.")

set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-translations-l10n: Qt's French texts for its dialogs and menus, loaded at start.
# fonts-dejavu-core: a bare system has no font, and every glyph would show as a box.
# The xcb platform plugin and the .ico reader ship in libqt6gui6 on Debian 12, which libqt6widgets6
# already depends on (qt6-qpa-plugins holds only the vnc and tuio plugins).
# libqt6sql6-sqlite: the Qt SQL plugin that opens the files of answers of the tab "Résultats" (a plugin
# is loaded at run time, so the shared-library scan does not see it); the MariaDB and PostgreSQL
# plugins serve "Se connecter" only.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-mysql, libqt6sql6-psql")
# The generated script is run by PHP; php-cli lets the author try it on this machine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "php-cli")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
