#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Wine's 32-bit side (wine32:i386), which runs the 32-bit Windows build:
# adds Debian's i386 architecture where it is missing, then installs the
# package where it is missing (through sudo when not root); quick when both
# are there.
set -euo pipefail
dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' && exit 0
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
echo "Installing wine32:i386 ..."
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends wine32:i386 >/dev/null
