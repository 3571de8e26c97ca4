#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# As root it runs apt-get; otherwise it prints the one command to run and fails.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev openjdk-17-jdk-headless libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libsdl2-image-dev fonts-wqy-microhei xvfb xauth openssl clang libclang-rt-14-dev libfast-float-dev
  clang-format clang-tidy clang-16 libc++-16-dev libc++abi-16-dev aapt zipalign apksigner dpkg-dev libfreetype-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
