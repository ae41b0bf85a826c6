// A receipt of 100 item rows, each with a description memo that wraps and a
// Code 128 barcode, a summary with a QR code: laid out, then written as PDF
// bytes, as a fiscal document on a page printer is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "report/Barcode.h"
#include "report/DataText.h"
#include "report/ImageBox.h"
#include "report/Memo.h"
#include "report/PdfExport.h"
#include "report/QRCodeImage.h"
#include "report/QtApplication.h"
#include "report/Report.h"

namespace bobinix::report {
namespace {

struct Item {
  std::string description;
  std::string code;
};

class Receipt {
 public:
  explicit Receipt(int rows) {
    // Row 0 gets the 14 digits 78912345678900 plus eight zeros, 22 in all: Code 128 C packs digits
    // in pairs, so the count must stay even.
    for (int i = 0; i < rows; ++i)
      items_.push_back({"PRODUTO DE TESTE NUMERO " + std::to_string(i + 1) +
                            " COM UMA DESCRICAO LONGA QUE OCUPA DUAS LINHAS DO CUPOM",
                        std::to_string(78912345678900 + i) + "00000000"});
    report.paper = PaperSize::roll(302);
    report.margins = {2, 2, 2, 4};
    // The field name is ignored and every request gets the row's code, which is enough while
    // CODIGO is the only data field.
    report.main().data = {
        rows, [this](int row, std::string_view) { return items_[static_cast<size_t>(row)].code; }};
    Band& item = report.addDetail(40);
    Memo& memo = item.add<Memo>(QRectF(), Font(9));
    memo.align = Align::Top;
    item.add<DataText>("CODIGO", QRectF(0, 0, 0, 12), Font(9)).align = Align::Top;
    Barcode& barcode = item.add<Barcode>(QRectF(0, 0, 0, 26), BarcodeType::Code128C);
    barcode.align = Align::Top;
    // Copies the current row's item into the memo and the barcode, which have no data field of
    // their own. The closure keeps this and references to both components, so a Receipt must stay
    // where it was built: a copy's callbacks would still read the original's items_.
    item.beforePrint = [this, &memo, &barcode](bool&) {
      const Item& current = items_[static_cast<size_t>(report.main().row())];
      memo.text = current.description;
      barcode.text = current.code;
    };
    ImageBox& qr = report.addSummary(135).add<ImageBox>(
        QRectF(), DesenhaQRCode("https://www.fazenda.sp.gov.br/nfce/qrcode?p=35200161585865000151"
                                "590000123450001234567890|2|1|1|ABCDEF0123456789",
                                QRCodeEncoding::Utf8));
    qr.align = Align::Client;
    qr.stretch = qr.proportional = qr.center = true;
  }

  Report report;

 private:
  // Both callbacks index this by row, so it must hold as many items as the row count given to the
  // report.
  std::vector<Item> items_;
};

// The receipt is built once, outside the loop, so an iteration times prepare() and renderPdf() but
// not the filling of items or the drawing of the QR code.
void BM_ReceiptToPdf(benchmark::State& state) {
  ensureQtApplication();
  Receipt receipt(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf = renderPdf(receipt.report.prepare());
    bytes = static_cast<size_t>(pdf.size());
    benchmark::DoNotOptimize(pdf.constData());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReceiptToPdf)->Arg(100)->Unit(benchmark::kMillisecond);

// The layout alone, without writing the PDF.
void BM_ReceiptLayout(benchmark::State& state) {
  // Must come before the Receipt, whose constructor already makes fonts.
  ensureQtApplication();
  Receipt receipt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(receipt.report.prepare().pages.size());
  // Counts rows, not receipts: 10 iterations of 100 rows report 1,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReceiptLayout)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix::report
