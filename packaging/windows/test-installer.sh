#!/usr/bin/env bash
# Installs Bobinix silently under wine (WINEPREFIX as the caller set it),
# reads a sample CF-e with the installed bobinix-cli, lets the installed
# monitor print it from its folder, and uninstalls it.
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
[ -f "$folder/Bobinix.exe" ] || fail "Bobinix.exe não está em C:\\Bobinix"
[ -f "$folder/Desinstalar.exe" ] || fail "sem desinstalador em C:\\Bobinix"
wine reg query "$key" /v QuietUninstallString </dev/null 2>/dev/null | grep -q 'Desinstalar.exe" /S' ||
  fail "o desinstalador não está registrado"

# The sample's access key, read by the installed program.
wine 'C:\Bobinix\bobinix-cli.exe' dump "$sample" </dev/null 2>&1 |
  grep -q '35190131234567000189599000123450001234567890' ||
  fail "bobinix-cli instalado não leu $sample"

# The installed monitor on its own folder, as the shop runs it: a sale
# dropped there prints on a file port and is taken away.
printf '[Extrato]\r\nIN_SATESCPOS=1\r\nSAT_ESCPOS=FILE:C:\\Bobinix\\cupom.prn\r\nTP_MARCASAT=0\r\n' \
  >"$folder/bobinix.ini"
wine 'C:\Bobinix\Bobinix.exe' </dev/null >/dev/null 2>&1 &
monitor=$!
cp "$sample" "$folder/.venda" && mv "$folder/.venda" "$folder/venda-sat.xml"
for _ in $(seq 1 300); do
  [ -e "$folder/venda-sat.xml" ] || break
  sleep 0.1
done
wine taskkill /F /IM Bobinix.exe </dev/null >/dev/null 2>&1 || true
wait "$monitor" 2>/dev/null || true
[ ! -e "$folder/venda-sat.xml" ] || fail "o monitor instalado não levou a venda em 30 segundos"
[ -s "$folder/cupom.prn" ] || fail "o monitor instalado não imprimiu a venda na porta FILE:"
grep -q '| venda-sat.xml | .* | impresso | ' "$folder"/bobinix-*.log ||
  fail "o registro do monitor não diz que imprimiu a venda"
startup="$(find "$WINEPREFIX/drive_c/users" -name Bobinix.lnk)"
[ -n "$startup" ] || fail "o monitor não criou o atalho Bobinix.lnk na pasta Inicializar"

# Run in place (_?=), so that it ends before this script looks.
wine 'C:\Bobinix\Desinstalar.exe' /S '_?=C:\Bobinix' </dev/null
[ ! -f "$folder/bobinix-cli.exe" ] || fail "o desinstalador deixou bobinix-cli.exe"
[ ! -f "$folder/Bobinix.exe" ] || fail "o desinstalador deixou Bobinix.exe"
[ ! -e "$startup" ] || fail "o desinstalador deixou o atalho $startup"
[ -f "$folder/bobinix.ini" ] || fail "o desinstalador apagou as configurações da loja"
if wine reg query "$key" </dev/null >/dev/null 2>&1; then fail "o registro do desinstalador ficou"; fi
echo "Instalador: instalou, o programa instalado leu a amostra, o monitor a imprimiu, e desinstalou."
