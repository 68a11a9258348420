#!/usr/bin/env bash
# The Debian package CPack makes from this build: named zorbelline_*.deb,
# section games, a maintainer, Depends on the SFML libraries the program
# links (found by dpkg-shlibdeps), the program in /usr/games with its data,
# and no lintian errors or warnings.
set -u
binary=$1 run_dir=$2 build_dir=${4:-$2/..}
. "$(dirname "$0")/lib.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/zorbelline_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no zorbelline_*.deb: $(ls "$work")"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zorbelline ] || fail "Package: $(field Package)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
echo "Depends: $depends"
for library in libsfml-graphics2.5 libsfml-window2.5 libsfml-audio2.5 libsfml-system2.5 libc6 libstdc++6; do
  [[ ", $depends," == *", $library"[\ ,]* ]] || fail "Depends lacks $library: $depends"
done
[ "$(field Description | sed -n 2p)" != "" ] || fail "no long description"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for file in ./usr/games/zorbelline ./usr/share/games/zorbelline/fonts/zxspectr.ttf \
            ./usr/share/man/man6/zorbelline.6.gz ./usr/share/doc/zorbelline/copyright \
            ./usr/share/icons/hicolor/256x256/apps/zorbelline.png; do
  grep -qx "$file" "$work/contents" || fail "not in the package: $file"
done

lintian --pedantic "$deb" >"$work/lintian.log" 2>&1
grep -E '^(E|W):' "$work/lintian.log" && fail "lintian reports errors or warnings"
grep -E '^[IPX]:' "$work/lintian.log" || true
echo "package: ok"
