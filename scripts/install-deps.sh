#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the given package groups is missing on this machine.
#   scripts/install-deps.sh build        what it takes to build and run Brovanel
#   scripts/install-deps.sh build test   ... and to run every test
#   scripts/install-deps.sh build test images   ... and the browser in French for the README's pictures
#   scripts/install-deps.sh build bench  ... and to run the benchmarks
# The database and web servers that the tests start in private folders are installed without being
# started: while apt runs, a policy-rc.d that refuses every start stands in /usr/sbin when none does.
set -euo pipefail

build=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n fonts-dejavu-core
    qt6-charts-dev libqt6opengl6-dev libxlsxwriter-dev libsqlite3-dev libqt6sql6-sqlite libqt6sql6-mysql
    libqt6sql6-psql)
test=(libgtest-dev libgmock-dev libbenchmark-dev php-cli util-linux clang clang-format clang-tidy
    dpkg-dev desktop-file-utils appstream chromium chromium-driver python3-openpyxl
    php8.2-sqlite3 php8.2-mysql php8.2-pgsql apache2 libapache2-mod-php8.2 mariadb-server postgresql
    nodejs npm default-jre-headless hunspell hunspell-fr)
images=(chromium-l10n)
bench=(libbenchmark-dev php-cli php8.2-sqlite3 apache2-utils)

want=()
for group in "$@"; do
    case "$group" in
        build) want+=("${build[@]}") ;;
        test) want+=("${test[@]}") ;;
        images) want+=("${images[@]}") ;;
        bench) want+=("${bench[@]}") ;;
        *) echo "unknown package group: $group" >&2; exit 2 ;;
    esac
done

# A command that another package already gives (Node.js with its npm from another source, a Java
# runtime of another version) stands for the Debian package: installing that one would replace it.
command_of() {
    case "$1" in
        nodejs) echo node ;;
        npm) echo npm ;;
        default-jre-headless) echo java ;;
    esac
}

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && continue
    c=$(command_of "$p")
    [ -n "$c" ] && command -v "$c" >/dev/null && continue
    missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
politique=/usr/sbin/policy-rc.d
if [ ! -e "$politique" ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo[@]}" tee "$politique" >/dev/null
    "${sudo[@]}" chmod 755 "$politique"
    trap '"${sudo[@]}" rm -f "$politique"' EXIT
fi
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
