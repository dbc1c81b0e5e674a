#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a shared Qt for Windows (x86-64, or 32-bit x86 for i686) from
# Debian's source of the host's Qt with MinGW-w64, unless the cache already
# holds it, and prints its prefix. The cache folder's name carries the
# architecture and a hash of everything that goes into the build (this
# recipe, the patch, the toolchain files, the source version and the
# compiler), so a change to any of them builds a new one. The build goes
# into a temporary folder beside it and is moved into place only when
# complete. JOBS= limits the compiler's parallel jobs on a shared machine.
#
#   windows/build-qt.sh [x86_64|i686]          builds when needed, prints the prefix
#   windows/build-qt.sh --where [x86_64|i686]  prints the prefix only
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
where=""
arch=x86_64
for arg in "$@"; do
  case "$arg" in
    --where) where=1 ;;
    x86_64 | i686) arch=$arg ;;
    *) echo "usage: windows/build-qt.sh [--where] [x86_64|i686]" >&2; exit 2 ;;
  esac
done
triple=$arch-w64-mingw32
package_arch=${arch//_/-}

tools=(cmake ninja-build perl dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools
       "g++-mingw-w64-$package_arch-posix" python3 universal-ctags)
[ -n "$where" ] || "$here/../tools/need-packages" "${tools[@]}"

version() { dpkg-query -W -f='${Version}' "$1"; }
# The source must be the host's Qt: its moc, rcc and uic serve the build.
source_version=$(version qt6-base-dev)
qt_version=${source_version%%+*}
toolchain=$here/mingw-w64-$arch.cmake
compiler="$("$triple-g++-posix" --version | head -n 1) $(version "mingw-w64-$package_arch-dev")"

key=$( { cat "$0" "$here/qt-mingw.patch" "$toolchain" "$here/mingw-w64.cmake" "$here/qt-unity.cmake" "$here/qt-unity.py"
         echo "$source_version" "$compiler"; } | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tajik-exercises
prefix=$cache/qt-$qt_version-$arch-$key
if [ -n "$where" ] || [ -d "$prefix" ]; then echo "$prefix"; exit 0; fi

mkdir -p "$cache"
# One build at a time; a second caller waits for it and takes its result.
exec 9>"$cache/.lock"
flock 9
if [ -d "$prefix" ]; then echo "$prefix"; exit 0; fi
work=$(mktemp -d "$cache/.building-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt $qt_version for Windows $arch into $prefix ..." >&2

# apt-get source with a private configuration, so the machine's own
# sources and lists stay as they are.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$work/src"
sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list" 2>/dev/null || true
for f in /etc/apt/sources.list.d/*.sources; do
  if [ -e "$f" ]; then sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"; fi
done
apt=(apt-get -qq -o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/parts"
     -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
     -o APT::Sandbox::User=root)
"${apt[@]}" update
(cd "$work/src" && "${apt[@]}" source --download-only "qt6-base=$source_version" >/dev/null)
dpkg-source --no-check -x "$work"/src/qt6-base_*.dsc "$work/qtbase" >/dev/null
patch -d "$work/qtbase" -p1 --quiet < "$here/qt-mingw.patch"

# Core, Gui, Widgets and Test, and of their parts only what the programs,
# the journal and the tests reach: the windows platform alone (with
# Windows' own font engine, so no FreeType and no offscreen platform; the
# worksheets draw on the windows platform too), Fusion (the programs'
# style), no image format plugin (the icons are PNG, built into Gui), no
# tools (the host's serve). Optimised for size: the installers carry it.
# INPUT_opengl=no, as FEATURE_opengl=OFF alone leaves dynamic OpenGL on.
#
# Most sources compile in unity groups, several files as one, so that Qt's
# headers are read once a group instead of once a file: that reading, not
# the optimiser, is where the time goes. qt-unity.py says which files may
# share a group (see there); the compiler's own headers are among those it
# searches for a macro a file leaves defined.
gcc_include=$(dirname "$("$triple-g++-posix" -print-libgcc-file-name)")/include
unity=(-DCMAKE_PROJECT_INCLUDE="$here/qt-unity.cmake"
       "-DEXERCISES_UNITY_HEADERS=--headers;/usr/$triple/include;--headers;$gcc_include")
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
off=(opengl vulkan dbus sql network printsupport xml concurrent icu jpeg gif zstd
     direct2d androiddeployqt pkg_config sql_sqlite
     # Core
     jalalicalendar hijricalendar islamiccivilcalendar sharedmemory systemsemaphore
     commandlineparser identityproxymodel transposeproxymodel concatenatetablesproxymodel
     # Gui
     ico movie imageformat_ppm imageformat_xbm textodfwriter textmarkdownreader
     textmarkdownwriter systemtrayicon sessionmanager undocommand undostack undogroup
     picture whatsthis tuiotouch vnc
     # Widgets (kept: the list of names the pupil picks from, the date the
     # class register shows its week or month by, and that date's calendar)
     style_windowsvista mdiarea dockwidget mainwindow
     toolbar toolbox statusbar statustip menubar sizegrip lcdnumber dial
     commandlinkbutton keysequenceedit fontcombobox splashscreen textbrowser
     syntaxhighlighter treewidget columnview datawidgetmapper undoview
     colordialog fontdialog progressdialog inputdialog errormessage wizard scroller
     gestures)
bundled=(zlib png pcre2 harfbuzz doubleconversion)
options=()
for f in "${off[@]}"; do options+=("-DFEATURE_$f=OFF"); done
for f in "${bundled[@]}"; do options+=("-DFEATURE_system_$f=OFF"); done
cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  "${unity[@]}" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no -DFEATURE_freetype=OFF -DFEATURE_harfbuzz=ON -DFEATURE_optimize_size=ON \
  -DFEATURE_png=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON \
  "${options[@]}" > "$work/configure.log" || { tail -n 40 "$work/configure.log" >&2; exit 1; }
# The build's progress goes to stderr: stdout carries only the prefix.
cmake --build "$work/build" --parallel "${JOBS:-$(nproc)}" >&2
DESTDIR="$work/stage" cmake --install "$work/build" >/dev/null
# Ninja's log of the build stays beside it, where the time went, and which
# sources compiled on their own and why.
cp "$work/build/.ninja_log" "$work/stage$prefix/ninja_log"
cp "$work/build/unity-report.txt" "$work/stage$prefix/"
mv -T "$work/stage$prefix" "$prefix"
echo "$prefix"
