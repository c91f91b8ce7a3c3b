#!/usr/bin/env bash
# Takes again the pictures of the README, in docs/images: the main window once a questionnaire is built
# (window.png, which the AppStream metadata names too), the questionnaire filled in a browser
# (formulaire.png) and the answer page of its script (reponses.png). The end-to-end test takes them
# while it runs, into the folder that BROVANEL_CAPTURES names.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test images

cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/check --target QuestionnaireNavigateurTest

images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT
QT_QPA_PLATFORM=offscreen BROVANEL_CAPTURES="$images" build/check/tests/e2e/QuestionnaireNavigateurTest
for image in window formulaire reponses; do
    [ -s "$images/$image.png" ] || { echo "the test took no $image.png" >&2; exit 1; }
done
cp "$images"/*.png docs/images/
echo "docs/images: window.png formulaire.png reponses.png"
