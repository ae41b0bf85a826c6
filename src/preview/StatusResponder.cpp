/*
 * Finds status requests in a byte stream that may arrive in pieces, and builds the reply bytes for
 * one fixed printer state. Answer matches the stream against kRequests, AnswerTo picks the reply
 * format from the request's prefix, and a request cut short waits in tail_ for the next call.
 * OnlyRequests checks a whole buffer against the same table and keeps no state.
 */
#include "preview/StatusResponder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bobinix::preview {
namespace {

// The parameter bytes follow the prefix and may have any value, so a whole request is as long as
// both together: 3 bytes for DLE EOT n.
struct Request {
  std::string_view prefix;
  std::size_t parameters;
};
constexpr std::string_view kBematechRequest = "\x1D\xF8\x31";
constexpr std::array<Request, 2> kRequests = {{{"\x10\x04", 1},  // DLE EOT n
                                               {kBematechRequest, 0}}};

// Bits 1 and 4 of every Epson status byte are always set.
constexpr char kEpsonFixed = 0x12;

// `n` is the raw parameter byte, not a digit character; a value without a case gets the fixed bits
// alone. NoPaper with n = 4 gives 0x12 | 0x60 = 0x72.
char EpsonByte(PrinterState state, char n) {
  char answer = kEpsonFixed;
  switch (n) {
    case 1:  // printer: bit 2 is the drawer sensor (set = closed), bit 3 off-line
      if (state != PrinterState::DrawerOpen) answer |= 0x04;
      if (state == PrinterState::Offline) answer |= 0x08;
      break;
    case 2:  // off-line cause: bit 2 cover, bit 5 paper end, bit 6 error
      if (state == PrinterState::CoverOpen) answer |= 0x04;
      if (state == PrinterState::NoPaper) answer |= 0x20;
      if (state == PrinterState::Error) answer |= 0x40;
      break;
    case 4:  // paper sensors: bits 2-3 near end, bits 5-6 end
      if (state == PrinterState::LowPaper) answer |= 0x0C;
      if (state == PrinterState::NoPaper) answer |= 0x60;
      break;
    default:
      break;
  }
  return answer;
}

// Five bytes; in the second, bit 4 set = drawer closed, bit 7 set = cover
// closed.
std::string BematechBytes(PrinterState state) {
  std::string answer(5, '\0');
  answer[0] = state == PrinterState::Offline ? 0x08 : 0x00;
  // Starts with drawer and cover both closed, so those two states clear a bit where the others set
  // one: DrawerOpen gives 0x80, LowPaper 0x92.
  unsigned second = 0x90;
  if (state == PrinterState::DrawerOpen) second &= ~0x10u;
  if (state == PrinterState::CoverOpen) second &= ~0x80u;
  if (state == PrinterState::LowPaper) second |= 0x02;
  if (state == PrinterState::NoPaper) second |= 0x04;
  if (state == PrinterState::Error) second |= 0x40;
  answer[1] = static_cast<char>(second);
  return answer;
}

constexpr std::array<std::pair<std::string_view, PrinterState>, 8> kNames = {{
    {"online", PrinterState::Online},
    {"low-paper", PrinterState::LowPaper},
    {"no-paper", PrinterState::NoPaper},
    {"cover-open", PrinterState::CoverOpen},
    {"drawer-open", PrinterState::DrawerOpen},
    {"offline", PrinterState::Offline},
    {"error", PrinterState::Error},
    {"silent", PrinterState::Silent},
}};

}  // namespace

std::optional<PrinterState> PrinterStateNamed(std::string_view name) {
  for (const auto& [nome, state] : kNames) {
    if (nome == name) return state;
  }
  return std::nullopt;
}

std::string StatusResponder::Answer(std::string_view received) {
  // The exchange empties the tail while putting it in front, so a request cut in two is matched
  // whole and answered once.
  const std::string bytes = std::exchange(tail_, {}) + std::string(received);
  const std::string_view all(bytes);
  std::string answers;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string_view rest = all.substr(i);
    for (const Request& request : kRequests) {
      const std::size_t length = request.prefix.size() + request.parameters;
      if (rest.size() >= length && rest.starts_with(request.prefix)) {
        answers += AnswerTo(rest.substr(0, length));
        // The loop's own ++i adds the last step; the scan goes on right after the request, and its
        // parameter is not taken for the start of another.
        i += length - 1;
        break;
      }
      // The bytes left are too few for this request but agree with it so far, as 0x10 0x04 without
      // its n does.
      if (rest.size() < length && request.prefix.starts_with(rest.substr(
                                      0, std::min(rest.size(), request.prefix.size())))) {
        tail_ = std::string(rest);  // the rest of it comes with the next piece
        return answers;
      }
    }
  }
  return answers;
}

// One foreign byte, or a request cut short at the end, makes this false. Empty input gives true,
// so a connection that sent nothing leaves no job either.
bool StatusResponder::OnlyRequests(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto request = std::find_if(kRequests.begin(), kRequests.end(), [&](const Request& r) {
      return bytes.starts_with(r.prefix) && bytes.size() >= r.prefix.size() + r.parameters;
    });
    if (request == kRequests.end()) return false;
    bytes.remove_prefix(request->prefix.size() + request->parameters);
  }
  return true;
}

std::string StatusResponder::AnswerTo(std::string_view request) const {
  if (state_ == PrinterState::Silent) return {};
  if (request.starts_with(kBematechRequest)) return BematechBytes(state_);
  // Index 2 exists because Answer passes whole requests only: it is the n after the two prefix
  // bytes.
  return std::string(1, EpsonByte(state_, request[2]));
}

}  // namespace bobinix::preview
