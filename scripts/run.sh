#!/usr/bin/env bash
# Installs what is needed, builds Bobinix and runs its main job: the sample
# CF-e and NFC-e of the repository are printed through the receipt-printer
# driver (Epson commands) to files, and the tool says where they are.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

cli=build/release/src/cli/bobinix-cli
out=build/impressoes
mkdir -p "$out"
sat=tests/fixtures/sat
nfce=tests/fixtures/nfce

"$cli" cfe "$sat/cfe-0.07-prod-desconto-item-debito.xml" --port "FILE:$out/cfe-venda.prn"
"$cli" cfe "$sat/cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml" --summary \
  --port "FILE:$out/cfe-resumo.prn"
"$cli" cfe "$sat/cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml" \
  --cancel "$sat/cfecanc-0.06-hom-da-venda-31itens.xml" --port "FILE:$out/cfe-cancelamento.prn"
"$cli" nfce "$nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml" \
  --port "FILE:$out/nfce-danfe.prn"
"$cli" nfce "$nfce/nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml" --cancel \
  --port "FILE:$out/nfce-cancelada.prn"
"$cli" tags - --port "FILE:$out/teste-tags.prn" <<'TAGS'
</ce><e>BOBINIX</e>
<n>Teste de impressora</n>
</ae>Texto normal, <c>condensado</c> e <s>sublinhado</s>.
<ean13>7891234567895</ean13>
<qrcode>https://www.bobinix.com.br</qrcode>
</corte_total>
TAGS

echo "Impressões prontas em $out (bytes ESC/POS para impressoras Epson):"
ls -l "$out"
echo "Para imprimir numa impressora de rede: $cli cfe ARQUIVO.xml --port TCP:192.168.0.50"
