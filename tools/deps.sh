#!/bin/sh
# Installs the Debian packages the build and the tests need, when any is missing.
set -e
PKGS="build-essential cmake ninja-build pkg-config ccache mold clang lld libclang-rt-dev
 libsdl2-dev libepoxy-dev libstb-dev nlohmann-json3-dev libssl-dev
 libgtest-dev libgmock-dev libbenchmark-dev
 xvfb xauth libgl1-mesa-dri fonts-dejavu-core time python3"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
