#!/bin/sh
# Copies the window tour's pictures that the package's metainfo shows into packaging/screenshots
# (published under the home page, see packaging/CMakeLists.txt). Run the tour first
# (ctest -R window/tour in a build), then:  tools/make_package_screenshots.sh BUILD_DIR
set -eu
build=${1:?usage: make_package_screenshots.sh BUILD_DIR}
tour=$build/tests/window-tour
out=$(dirname "$0")/../packaging/screenshots
mkdir -p "$out"
# metainfo name <- tour picture
for pair in menu:menu trace:activity game:game01_question; do
  cp "$tour/${pair#*:}.png" "$out/${pair%%:*}.png"
done
