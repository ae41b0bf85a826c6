#!/usr/bin/env bash
# Cross-builds the Windows programs (the core, bobinix-cli and their tests)
# with mingw-w64, runs the tests under wine in a fresh private prefix, then
# builds the installer, installs it silently under wine and prints a sample
# with the installed bobinix-cli.
#
# Wine stands in for Windows with real parts: two COM ports joined by a
# pseudo-terminal pair (socat), and a CUPS raw queue on a loopback port
# behind wine's spooler. The machine's real serial ports are never touched.
# Arguments go to CTest (-R platform_tests runs one program).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="$(nproc)"

scripts/install-deps.sh
scripts/start-cups.sh

# Compiler cache entries made in another clone serve this one too.
export CCACHE_BASEDIR="$root"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

build="$root/build/windows"
export WINEPREFIX="$build/wine"
export WINEDEBUG=-all
# No Mono or Gecko to install: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine maps the machine's zone to a Windows one, which the programs read
# through Win32 alone.
export TZ=America/Sao_Paulo
queue="bobinix_wine_$$"
socat_pid=""

cleanup() {
  [ -n "$socat_pid" ] && kill "$socat_pid" 2>/dev/null
  lpadmin -x "$queue" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 </dev/null
wineserver -w

# COM5 is the program's port, COM6 the printer's end. Wine makes its COM
# devices from this key when it starts (a dosdevices link alone is put back
# to the machine's own port).
socat pty,raw,echo=0,link="$build/com-programa" pty,raw,echo=0,link="$build/com-impressora" \
  >/dev/null 2>&1 </dev/null &
socat_pid=$!
for _ in $(seq 1 50); do
  [ -e "$build/com-programa" ] && [ -e "$build/com-impressora" ] && break
  sleep 0.1
done
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /d "$build/com-programa" /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Wine\Ports' /v COM6 /d "$build/com-impressora" /f >/dev/null 2>&1

# A raw queue sending to a port on 127.0.0.1, where the spooler test plays
# the printer; the default printer of wine, which takes CUPS's (LPDEST).
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
lpadmin -p "$queue" -E -v "socket://127.0.0.1:$port"
export LPDEST="$queue"

# Restarted once, quietly and before CTest: a wine server started by a test
# would hold CTest's output pipe open after the test ends.
wineserver -k
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1

BX_WINE_COM_PROGRAM=COM5 BX_WINE_COM_PRINTER=COM6 \
  BX_WINE_RAW_QUEUE="$queue" BX_WINE_RAW_PORT="$port" \
  ctest --preset windows -j "$jobs" "$@"

echo "Testes do Windows passaram."
