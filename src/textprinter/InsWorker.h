#pragma once

// What the page and dot-matrix workers of the plain-text page printer share:
// the document's position and state, its title and events, the printer it
// prints on and the print dialog that may change it.

#include <functional>
#include <string>

namespace bobinix {

// The system's print dialog on `impressora` (Windows-1252 name, empty for
// the default printer): false when the user cancels it; the printer chosen
// comes back in `impressora`.
using DialogoImpressora = std::function<bool(std::string& impressora)>;

class TInsWorker {
 public:
  virtual ~TInsWorker() = default;

  int CurrentLine() const { return currentLine_; }
  int CurrentPage() const { return currentPage_; }
  bool IsPrinting() const { return isPrinting_; }

  bool ShowDialog = true;
  std::string Title;
  // The application's current printer; empty: the system's default.
  std::string Impressora;
  DialogoImpressora Dialogo;
  std::function<void()> OnStarted;
  std::function<void()> OnTerminate;

 protected:
  TInsWorker() = default;

  // The first line of the first page of a new document.
  void Reiniciar() {
    currentLine_ = 1;
    currentPage_ = 1;
  }
  // Whether the user let the document start.
  bool DialogoAceito() { return !ShowDialog || !Dialogo || Dialogo(Impressora); }
  static void Disparar(const std::function<void()>& evento) {
    if (evento) evento();
  }

  int currentLine_ = 0;
  int currentPage_ = 0;
  bool isPrinting_ = false;
};

}  // namespace bobinix
