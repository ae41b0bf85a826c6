#!/usr/bin/env bash
# Installs what is needed, builds Bobinix and runs its main job: the monitor,
# without a display, on a demonstration folder. The sample CF-e and NFC-e, a
# TEF voucher with bracket tags and a drawer request are dropped into the
# folder; the monitor prints them (receipt-printer bytes, Epson commands, to
# files; the drawer to the CUPS queue BEMATECH) and answers in RETORNOECF.TXT.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target bobinix

bobinix=build/release/src/app/bobinix
demo="$PWD/build/demo"
out="$PWD/build/impressoes"
rm -rf "$demo" "$out"
mkdir -p "$demo" "$out"

cat >"$demo/bobinix.ini" <<INI
[Extrato]
IN_SATESCPOS=1
SAT_ESCPOS=FILE:$out/cfe.prn
TP_MARCASAT=0
IN_NFCEESCPOS=1
NFCE_ESCPOS=FILE:$out/nfce.prn
TP_MARCANFCE=0
PORTA_IMP=FILE:$out/porta.prn
INI

# The drawer opens on the printer this computer shares as BEMATECH: a CUPS
# queue of that name. Without one, the demo makes one that discards its data.
scripts/start-cups.sh
fila_criada=""
if ! lpstat -p BEMATECH >/dev/null 2>&1 && lpadmin -p BEMATECH -E -v file:/dev/null 2>/dev/null; then
  fila_criada=1
fi

"$bobinix" --headless --pasta "$demo" 2>"$out/monitor.stderr" &
monitor=$!
parar_monitor() { kill -TERM "$monitor" 2>/dev/null && wait "$monitor" || true; }
limpar() {
  parar_monitor
  [ -z "$fila_criada" ] || lpadmin -x BEMATECH
}
trap limpar EXIT

# A job file is written beside the folder and moved in, as a point-of-sale
# application should.
soltar() { cp "$1" "$demo/.$2.novo" && mv "$demo/.$2.novo" "$demo/$2"; }
esperar_sumir() {
  for _ in $(seq 1 300); do
    [ -e "$demo/$1" ] || return 0
    sleep 0.1
  done
  echo "O monitor não levou $1 em 30 segundos; veja $out/monitor.stderr" >&2
  return 1
}

venda=35170827192750000240590002257540001395955127-sat.xml
nfce=42200310845180000166550010000016291182910233-nfce.xml
soltar tests/fixtures/sat/cfe-0.07-prod-desconto-item-debito.xml "$venda"
soltar tests/fixtures/nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml "$nfce"
# A line with a bracket tag becomes its command; its text is not printed.
printf '[NEG]\r\nCOMPROVANTE TEF\r\n[/NEG]\r\nVISA CREDITO   R$ 25,90\r\n[CORTE]\r\nVIA DO ESTABELECIMENTO\r\n' \
  >"$out/tef.txt"
soltar "$out/tef.txt" TEF.TXT
esperar_sumir TEF.TXT
# After the voucher: a drawer that fails would pause the text jobs behind it.
printf '' >"$out/gaveta.txt"
soltar "$out/gaveta.txt" ABREGAVETA.TXT
esperar_sumir "$nfce"
esperar_sumir "$venda"
# Opened or not (without a BEMATECH queue), the drawer job is in the log.
for _ in $(seq 1 300); do
  grep -q "abertura de gaveta" "$demo"/bobinix-*.log && break
  sleep 0.1
done
parar_monitor

legivel() { LC_ALL=C tr -c '\12\40-\176' '.' <"$1" | head -n "${2:-12}"; }
echo
echo "== O que o monitor registrou ($demo/bobinix-*.log)"
cat "$demo"/bobinix-*.log
echo
echo "== CF-e na impressora de recibo: $out/cfe.prn ($(wc -c <"$out/cfe.prn") bytes ESC/POS Epson)"
legivel "$out/cfe.prn"
echo
echo "== NFC-e na impressora de recibo: $out/nfce.prn ($(wc -c <"$out/nfce.prn") bytes)"
legivel "$out/nfce.prn"
echo
echo "== Comprovante TEF na porta PORTA_IMP: $out/porta.prn, byte a byte"
od -An -c "$out/porta.prn"
echo
echo "== RETORNOECF.TXT, a resposta ao ponto de venda:"
od -An -c "$demo/RETORNOECF.TXT"
echo
if [ -e "$demo/ABREGAVETA.TXT" ]; then
  echo "== A gaveta não abriu (sem a fila BEMATECH no CUPS): o pedido ficou na pasta."
else
  echo "== Gaveta: os 10 bytes foram para a fila BEMATECH do CUPS:"
  lpstat -W completed -o BEMATECH 2>/dev/null | tail -n 1 || true
fi
echo
echo "Para imprimir de verdade, veja \"Running the monitor\" no README."
