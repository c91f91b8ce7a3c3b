#!/usr/bin/env bash
# Takes again every picture of the README, in docs/images: the main window once a questionnaire is built
# (window.png, which the AppStream metadata names too), the questionnaire filled in a browser
# (formulaire.png) and the answer page of its script (reponses.png), which the end-to-end test takes
# while it runs; the tab "Vérifier" with a trial running (verifier.png), the page "4-réponses"
# (page-reponses.png) and the question on closing with unsaved changes (fermeture.png), which the program
# CapturesFenetre takes, the tab "Résultats" (resultats.png), which a window test takes, and the modern
# page of a questionnaire on a phone (formulaire-mobile.png) and on a desktop (formulaire-bureau.png),
# which its end-to-end test takes. Each writes into the folder that BROVANEL_CAPTURES names.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test images

cmake -S . -B build/check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/check --target QuestionnaireNavigateurTest CapturesFenetre ResultatsTest PageModerneTest

images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT
export QT_QPA_PLATFORM=offscreen BROVANEL_CAPTURES="$images"
build/check/tests/e2e/QuestionnaireNavigateurTest
build/check/tests/window/CapturesFenetre
build/check/tests/window/ResultatsTest screenshotForTheReadme
build/check/tests/e2e/PageModerneTest screenshotsForTheReadme
pictures="window formulaire reponses verifier page-reponses resultats fermeture formulaire-mobile formulaire-bureau"
for image in $pictures; do
    [ -s "$images/$image.png" ] || { echo "the tests took no $image.png" >&2; exit 1; }
done
cp "$images"/*.png docs/images/
echo "docs/images: $pictures"
