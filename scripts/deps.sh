#!/usr/bin/env bash
# Installs the Debian packages Longshot builds and runs with. As root it uses apt-get; otherwise it
# lists what is missing and how to install it.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libglm-dev libfmt-dev libbullet-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libstb-dev fonts-dejavu-core
)
# Extra tools for CI: clang's fuzzer runtime, a virtual display for screenshots, and a GLSL
# checker that compiles the shaders as OpenGL ES.
if [[ "${1:-}" == "--ci" ]]; then
  packages+=(clang clang-format libclang-rt-14-dev xvfb xauth mesa-utils libgl1-mesa-dri glslang-tools)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Longshot needs these Debian packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
