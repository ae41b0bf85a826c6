/*
 * Joins a fixed list of tagged lines into one receipt text and writes it to the drop folder in a
 * single call.
 */
#include "loyalty/TesteCodigoBarras.h"

#include <initializer_list>

#include "platform/Files.h"

namespace bobinix {

std::string ComprovanteTesteCodigoBarras() {
  // The count comes first. Swapped, the arguments would still compile and give 61 plus signs,
  // since '=' has code 61 and '+' has code 43.
  const std::string separador(43, '=');
  std::string texto;
  // The list type is spelled out because the entries mix literals with a std::string. Each barcode
  // has 25 digits, an odd count, so the sample exercises the added leading zero that its closing
  // lines describe.
  for (const std::string& linha : std::initializer_list<std::string>{
           "[NEG]RECIBO TROCA INDIVIDUAL[/NEG]",
           separador,
           "EMPRESA: LOJA MODELO DE TESTE LTDA",
           "TRANSACAO: 000123",
           "[NEG]DATA TRANSACAO: 01/12/2020 10:15:00[/NEG]",
           separador,
           "CODIGO BARRAS ITEM TRANSACAO",
           "[BARRA]1234567890123456789012345",
           "[BARRA]9876543210987654321098765",
           "[JUS]VALIDO PARA TROCA ATE: 31/12/2020",
           "[BARRA]1111122222333334444455555",
           "[BARRA]5555544444333332222211111",
           separador,
           "[NEG]TEXTO EM NEGRITO[/NEG]",
           "[ITA]TEXTO EM ITALICO[/ITA]",
           "[NEG][ITA]TEXTO EM NEGRITO E ITALICO[/ITA][/NEG]",
           "[CEN]TEXTO CENTRALIZADO[/CEN]",
           "[DIR]TEXTO A DIREITA[/DIR]",
           "[ESQ]TEXTO A ESQUERDA[/ESQ]",
           "[JUS]TEXTO JUSTIFICADO NA LARGURA DA LINHA[/JUS]",
           "CODIGO DE BARRAS COM NUMERO IMPAR",
           "DE DIGITOS RECEBE UM ZERO A",
           "ESQUERDA",
       }) {
    // LF before CR is intended; the usual CR LF would lose the empty line after each text line.
    texto += linha + "\n\r";
  }
  return texto;
}

void TestarCodigoBarras(const PastaTrabalhos& pasta) {
  writeFile(ansiPath(pasta.Arquivo("TEF.TXT")), ComprovanteTesteCodigoBarras());
}

}  // namespace bobinix
