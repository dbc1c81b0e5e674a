#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the tree follows .clang-format (Debian's
# clang-format, installed when missing); --fix formats them in place.
#
#   .ci/steps/05-format.sh         list the files that differ, and fail
#   .ci/steps/05-format.sh --fix   format every file
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/need-packages clang-format git
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
  --fix) clang-format -i "${files[@]}" ;;
  "") clang-format --dry-run --Werror "${files[@]}" ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
