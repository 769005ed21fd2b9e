#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

# clang++ and its sanitizer and libFuzzer runtimes: the tree is also built with clang, and the
# fuzz harnesses need it. libclang-rt-dev follows the release's default clang, as clang does, so
# no version is named here.
packages=(g++ cmake ninja-build pkg-config binutils libicu-dev libtbb-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
