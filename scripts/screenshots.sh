#!/usr/bin/env bash
# Takes again the pictures of the README, in docs/images: the main window once a questionnaire is built
# (window.png, which the AppStream metadata names too), the questionnaire filled in a browser
# (formulaire.png) and the answer page of its script (reponses.png), which the end-to-end test takes
# while it runs, and the question on closing with unsaved changes (fermeture.png), which a window test
# takes; both into the folder that BROVANEL_CAPTURES names.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test images

cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/check --target QuestionnaireNavigateurTest ModificationsTest

images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT
QT_QPA_PLATFORM=offscreen BROVANEL_CAPTURES="$images" build/check/tests/e2e/QuestionnaireNavigateurTest
QT_QPA_PLATFORM=offscreen BROVANEL_CAPTURES="$images" build/check/tests/window/ModificationsTest \
    screenshotOfTheQuestionOnClose
for image in window formulaire reponses fermeture; do
    [ -s "$images/$image.png" ] || { echo "the test took no $image.png" >&2; exit 1; }
done
cp "$images"/*.png docs/images/
echo "docs/images: window.png formulaire.png reponses.png fermeture.png"
