#include "posprinter/TabelaTags.h"

#include <string_view>

#include "base/Ansi.h"

namespace bobinix {
namespace {

// The views point at string literals, so the table needs no allocation and its entries stay valid
// for the whole run.
struct DefinicaoTag {
  // The slash is part of the name: "<ce>" is a block that pads its content, while "</ce>" is a
  // simple tag of its own that sends an alignment command.
  std::string_view nome;
  std::string_view ajuda;  // UTF-8 source text
  // For a block the processor looks for "</" plus the rest of the name. The first "</ce>" after an
  // open "<ce>" therefore closes the block and is not translated as the simple tag.
  bool bloco;
};

constexpr bool kSimples = false;
constexpr bool kBloco = true;

// The position of a row becomes its Ordem, so inserting a row renumbers those after it. <qrcode>
// is listed twice: both rows are counted and iterated, but a lookup finds the upper one. <mp> and
// </mp> are two simple tags rather than a block, so the text between them is translated as usual
// and may run without a closing tag.
constexpr DefinicaoTag kTags[] = {
    {"<e>", "Liga fonte expandida", kSimples},
    {"</e>", "Desliga fonte expandida", kSimples},
    {"<a>", "Liga fonte de altura dupla", kSimples},
    {"</a>", "Desliga fonte de altura dupla", kSimples},
    {"<n>", "Liga negrito", kSimples},
    {"</n>", "Desliga negrito", kSimples},
    {"<s>", "Liga sublinhado", kSimples},
    {"</s>", "Desliga sublinhado", kSimples},
    {"<c>", "Liga fonte condensada", kSimples},
    {"</c>", "Desliga fonte condensada", kSimples},
    {"<i>", "Liga itálico", kSimples},
    {"</i>", "Desliga itálico", kSimples},
    {"</fn>", "Volta à fonte normal", kSimples},

    {"</fa>", "Fonte tipo A", kSimples},
    {"</fb>", "Fonte tipo B", kSimples},
    {"<in>", "Liga impressão invertida", kSimples},
    {"</in>", "Desliga impressão invertida", kSimples},
    {"</ae>", "Alinha à esquerda", kSimples},
    {"</ce>", "Alinha ao centro", kSimples},
    {"</ad>", "Alinha à direita", kSimples},

    {"</linha_simples>", "Linha simples na largura atual", kSimples},
    {"</linha_dupla>", "Linha dupla na largura atual", kSimples},
    {"</pular_linhas>", "Avança as linhas entre cupons", kSimples},

    {"</logo>", "Imprime o logotipo gravado na impressora", kSimples},
    {"</corte>", "Avança e corta o papel (tipo de corte configurado)", kSimples},
    {"</corte_parcial>", "Avança e corta o papel parcialmente", kSimples},
    {"</corte_total>", "Avança e corta o papel totalmente", kSimples},
    {"</abre_gaveta>", "Abre a gaveta 1", kSimples},
    {"</beep>", "Emite um bipe", kSimples},
    {"</zera>", "Reinicializa a impressora e reenvia a configuração", kSimples},
    {"</lf>", "Avança uma linha", kSimples},
    {"</cr>", "Retorno de carro", kSimples},
    {"</reset>", "Reinicializa a impressora", kSimples},

    {"<ad>", "Texto alinhado à direita na largura atual", kBloco},
    {"<ae>", "Texto alinhado à esquerda na largura atual", kBloco},
    {"<ce>", "Texto centralizado na largura atual", kBloco},

    {"<ean8>", "Código de barras EAN-8", kBloco},
    {"<ean13>", "Código de barras EAN-13", kBloco},
    {"<std>", "Código de barras Standard 2 of 5", kBloco},
    {"<inter>", "Código de barras Interleaved 2 of 5", kBloco},
    {"<code11>", "Código de barras Code 11", kBloco},
    {"<code39>", "Código de barras Code 39", kBloco},
    {"<code93>", "Código de barras Code 93", kBloco},
    {"<code128>", "Código de barras Code 128", kBloco},
    {"<upca>", "Código de barras UPC-A", kBloco},
    {"<upce>", "Código de barras UPC-E", kBloco},
    {"<codabar>", "Código de barras Codabar", kBloco},
    {"<msi>", "Código de barras MSI", kBloco},
    {"<code128a>", "Código de barras Code 128 conjunto A", kBloco},
    {"<code128b>", "Código de barras Code 128 conjunto B", kBloco},
    {"<code128c>", "Código de barras Code 128 conjunto C", kBloco},
    {"<qrcode>", "QR Code", kBloco},

    {"<abre_gaveta>", "Abre a gaveta do número informado", kBloco},
    {"<barra_mostrar>", "Mostra o código abaixo das barras (0/1)", kBloco},
    {"<barra_largura>", "Largura das barras", kBloco},
    {"<barra_altura>", "Altura das barras", kBloco},
    {"<qrcode>", "QR Code", kBloco},
    {"<qrcode_tipo>", "Modelo do QR Code (1 ou 2)", kBloco},
    {"<qrcode_largura>", "Largura do módulo do QR Code (1 a 16)", kBloco},
    {"<qrcode_error>", "Nível de correção do QR Code (0 a 3)", kBloco},
    {"<bmp>", "Imagem: arquivo, BMP em Base64 ou linhas de 0 e 1", kBloco},
    {"<mp>", "Liga o modo página", kSimples},
    {"</mp>", "Imprime a região e desliga o modo página", kSimples},
    {"</mp_imprimir>", "Imprime a região do modo página", kSimples},
    {"<mp_direcao>", "Direção do modo página (0 a 3)", kBloco},
    {"<mp_esquerda>", "Posição esquerda da região", kBloco},
    {"<mp_topo>", "Posição do topo da região", kBloco},
    {"<mp_largura>", "Largura da região", kBloco},
    {"<mp_altura>", "Altura da região", kBloco},
    {"<mp_espaco>", "Espaço entre linhas no modo página", kBloco},
    {"</mp_configurar>", "Envia a configuração da região", kSimples},
    {"<logo_imprimir>", "Imprime o logotipo (0/1)", kBloco},
    {"<logo_kc1>", "KeyCode1 do logotipo", kBloco},
    {"<logo_kc2>", "KeyCode2 do logotipo", kBloco},
    {"<logo_fatorx>", "Fator de ampliação horizontal do logotipo", kBloco},
    {"<logo_fatory>", "Fator de ampliação vertical do logotipo", kBloco},
    {"<ignorar_tags>", "Imprime o conteúdo sem traduzir as tags", kBloco},
};

}  // namespace

// Appends without clearing, so a second call on the same table would double its entries while
// lookups still found the first ones. Only the help texts go through ansi, since the names are
// plain ASCII.
void PreencherTabelaTags(TBxTags& tags) {
  for (const DefinicaoTag& tag : kTags) tags.Adicionar(tag.nome, ansi(tag.ajuda), tag.bloco);
}

}  // namespace bobinix
