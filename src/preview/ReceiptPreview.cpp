/*
 * Runs receipt bytes through a simulated printer and returns the picture and the text of its roll.
 * The command set takes bytes from the ByteReader and drives the ReceiptPrinter, whose output
 * BothRolls passes on to RollImage and RollText in the same order, so the two readings agree.
 */
#include "preview/ReceiptPreview.h"

#include "preview/BematechCommandSet.h"
#include "preview/ByteReader.h"
#include "preview/EpsonCommandSet.h"
#include "preview/ReceiptPrinter.h"
#include "preview/RollImage.h"
#include "preview/RollText.h"

namespace bobinix::preview {
namespace {

// One printer feeding both readings of the roll.
class BothRolls : public Roll {
 public:
  BothRolls(Roll& first, Roll& second) : first_(first), second_(second) {}

  void Line(const PrintLine& line, int x, int height, int feed) override {
    first_.Line(line, x, height, feed);
    second_.Line(line, x, height, feed);
  }
  void Picture(const Bitmap& picture, int x, std::string_view description) override {
    first_.Picture(picture, x, description);
    second_.Picture(picture, x, description);
  }
  void Feed(int dots) override {
    first_.Feed(dots);
    second_.Feed(dots);
  }
  void Cut(bool partial) override {
    first_.Cut(partial);
    second_.Cut(partial);
  }
  void Page(const PageBuffer& page) override {
    first_.Page(page);
    second_.Page(page);
  }

 private:
  Roll& first_;
  Roll& second_;
};

const CommandSet& CommandsOf(PrinterModel model) {
  // One constant instance serves all calls, so the settings of a receipt belong in the printer,
  // not here.
  static const EpsonCommandSet kEpson;
  static const BematechCommandSet kBematech;
  if (model == PrinterModel::Bematech) return kBematech;
  return kEpson;
}

}  // namespace

ReceiptPreview RenderReceipt(std::string_view bytes, const PreviewOptions& options) {
  RollImage image(options.paperWidth);
  RollText text;
  BothRolls rolls(image, text);
  ReceiptPrinter printer(options.paperWidth, rolls);
  const CommandSet& commands = CommandsOf(options.model);
  ByteReader in(bytes);
  while (!in.AtEnd() && !printer.Stopped()) {
    // Kept so that a command cut off by the end of the data is shown from its first byte, not from
    // where reading failed.
    const std::size_t start = in.Position();
    try {
      commands.Execute(in, printer);
    } catch (const StreamEnded&) {
      printer.Incomplete(in.From(start));
      break;
    }
  }
  // The last line may lack a line feed; it has to reach the rolls before their results are taken.
  printer.Finish();
  return {image.TakeDots(), text.TakeText()};
}

}  // namespace bobinix::preview
