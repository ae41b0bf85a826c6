#pragma once

// The printer options every printing subcommand shares (--model, --port,
// --columns ...) and how they set up the receipt-printer driver.

#include <CLI/CLI.hpp>

#include <string>

#include "monitor/MarcaImpressora.h"
#include "posprinter/PosPrinter.h"

namespace bobinix::cli {

// Values as typed; they are checked when the driver is set up, so that a
// mistake gets the program's Portuguese message.
struct OpcoesImpressora {
  std::string modelo = "epson";
  std::string porta = "-";
  std::string colunas;
  std::string paginaCodigo;
  std::string espacoLinhas;
  std::string linhasEntreCupons;
  std::string copias = "1";
  std::string log;
  std::string baud;
  bool semCorte = false;
};

void adicionarOpcoesImpressora(CLI::App& comando, OpcoesImpressora& opcoes);

// The brand table of the monitor's settings for the route (Epson: 42 columns,
// 6 lines between coupons, line spacing 60; on the NFC-e route the port is
// opened for each send) and code page 850, then what was typed. "-" as the
// port is standard output. EPosPrinterException / EConvertError for a bad value.
void configurarDriver(const OpcoesImpressora& opcoes, TBxPosPrinter& driver,
                      RotaRecibo rota = RotaRecibo::CFe);

int quantidadeDeCopias(const OpcoesImpressora& opcoes);

}  // namespace bobinix::cli
