#!/usr/bin/env bash
# Installs Bobinix silently under wine (WINEPREFIX as the caller set it),
# reads a sample CF-e with the installed bobinix-cli, and uninstalls it.
# Usage: test-installer.sh SETUP.exe SAMPLE.xml
set -euo pipefail
setup="$1"
sample="$2"
folder="$(winepath -u 'C:\Bobinix')"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bobinix'

fail() {
  echo "FALHOU: $*" >&2
  exit 1
}

rm -rf "$folder"
wine "$setup" /S </dev/null
[ -f "$folder/bobinix-cli.exe" ] || fail "bobinix-cli.exe não está em C:\\Bobinix"
[ -f "$folder/Desinstalar.exe" ] || fail "sem desinstalador em C:\\Bobinix"
wine reg query "$key" /v QuietUninstallString </dev/null 2>/dev/null | grep -q 'Desinstalar.exe" /S' ||
  fail "o desinstalador não está registrado"

# The sample's access key, read by the installed program.
wine 'C:\Bobinix\bobinix-cli.exe' dump "$sample" </dev/null 2>&1 |
  grep -q '35190131234567000189599000123450001234567890' ||
  fail "bobinix-cli instalado não leu $sample"

# Run in place (_?=), so that it ends before this script looks.
wine 'C:\Bobinix\Desinstalar.exe' /S '_?=C:\Bobinix' </dev/null
[ ! -f "$folder/bobinix-cli.exe" ] || fail "o desinstalador deixou bobinix-cli.exe"
if wine reg query "$key" </dev/null >/dev/null 2>&1; then fail "o registro do desinstalador ficou"; fi
echo "Instalador: instalou, o programa instalado leu a amostra, e desinstalou."
