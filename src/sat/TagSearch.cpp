/*
 * Builds an index of tag positions in one left-to-right pass over a text, then answers searches
 * inside a window of that text. The constructor cuts the text at angle brackets, add() sorts each
 * piece into tag forms and record() files its start under the upper-cased name. TagWindow::find()
 * asks the index for plain names; for other names, or when it has no index, it scans the window's
 * text.
 */
#include "sat/TagSearch.h"

#include <algorithm>

#include "format/Ansi.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

std::string_view prefixOf(TagForm form) {
  return form == TagForm::closing || form == TagForm::closingColon ? "</" : "<";
}

std::string_view suffixOf(TagForm form) {
  switch (form) {
    case TagForm::opening:
    case TagForm::closing:
      return ">";
    case TagForm::openingSpace:
      return " ";
    default:
      return ":";
  }
}

// Each suffix is one character, hence the 1: "</" + "total" + ">" is 2 + 5 + 1 = 8.
size_t lengthOf(TagForm form, std::string_view name) {
  return prefixOf(form).size() + name.size() + 1;
}

}  // namespace

bool isPlainTagName(std::string_view name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    return c == ' ' || c == ':' || c == '/' || c == '<' || c == '>';
  });
}

TagIndex::TagIndex(std::string_view text) {
  // Every "<" starts at most one tag of each form: what follows it up to the
  // next "<" or ">" tells which. (A plain name holds neither.)
  for (size_t at = text.find('<'); at != npos && completo_;) {
    size_t end = at + 1;
    while (end < text.size() && text[end] != '<' && text[end] != '>') ++end;
    const bool closed = end < text.size() && text[end] == '>';
    add(at, text.substr(at + 1, end - at - 1), closed);
    at = end < text.size() && text[end] == '<' ? end : text.find('<', end);
  }
}

// One piece can be read as several forms, and record() drops the readings that are not plain
// names. For "<a b=x:y>", both "a b=x:y" and "a b=x" hold a blank and are dropped; only the "a"
// before the blank is kept, as openingSpace.
void TagIndex::add(size_t at, std::string_view inside, bool closed) {
  const bool closingTag = inside.starts_with('/');
  const std::string_view name = closingTag ? inside.substr(1) : inside;
  if (closed) record(name, closingTag ? TagForm::closing : TagForm::opening, at);
  const size_t colon = name.find(':');
  if (colon != npos) {
    record(name.substr(0, colon), closingTag ? TagForm::closingColon : TagForm::openingColon, at);
  }
  const size_t blank = closingTag ? npos : name.find(' ');
  if (blank != npos) record(name.substr(0, blank), TagForm::openingSpace, at);
}

void TagIndex::record(std::string_view name, TagForm form, size_t at) {
  if (!completo_ || !isPlainTagName(name)) return;  // never looked up here
  upperName_.resize(name.size());
  std::transform(name.begin(), name.end(), upperName_.begin(), [](char c) { return upperAnsi(c); });
  auto tag = tags_.find(std::string_view(upperName_));
  if (tag == tags_.end()) {
    if (tags_.size() == kMaximoNomes) {
      completo_ = false;
      decltype(tags_)().swap(tags_);  // gives the memory back
      return;
    }
    tag = tags_.try_emplace(upperName_).first;
  }
  // The constructor only moves forward, so each list stays ascending, as the binary search in
  // findInIndex() needs.
  tag->second[static_cast<int>(form)].push_back(static_cast<uint32_t>(at));
}

std::span<const uint32_t> TagIndex::positions(TagForm form, std::string_view upperName) const {
  const auto tag = tags_.find(upperName);
  // Empty for an unknown name and also for an index that was given up; completo() tells the two
  // apart.
  if (tag == tags_.end()) return {};
  return tag->second[static_cast<int>(form)];
}

size_t TagWindow::find(TagForm form, std::string_view name, bool caseBlind, size_t from,
                       size_t limit) const {
  // Clamped first, so that the default npos means the end of the window and offset_ + limit does
  // not wrap in findInIndex().
  limit = std::min(limit, text_.size());
  if (from > limit) return npos;
  if (index_ && isPlainTagName(name)) return findInIndex(form, name, caseBlind, from, limit);
  const std::string needle =
      std::string(prefixOf(form)) + std::string(name) + std::string(suffixOf(form));
  return findText(text_.substr(0, limit), needle, from, caseBlind);
}

size_t TagWindow::findInIndex(TagForm form, std::string_view name, bool caseBlind, size_t from,
                              size_t limit) const {
  const std::string key = caseBlind ? std::string(name) : upperAnsi(name);
  const std::span<const uint32_t> positions = index_->positions(form, key);
  const size_t length = lengthOf(form, name);
  const size_t nameStart = prefixOf(form).size();
  // The index counts from the start of its own text, the window from offset_. With offset_ 100,
  // from 5, limit 40 and a tag of length 8, starts from 105 to 132 qualify, and 132 is returned as
  // 32.
  for (auto it = std::lower_bound(positions.begin(), positions.end(), offset_ + from);
       it != positions.end() && *it + length <= offset_ + limit; ++it) {
    // The index is case-blind; an exact search checks the letters.
    const size_t at = *it - offset_;
    if (caseBlind || text_.compare(at + nameStart, name.size(), name) == 0) return at;
  }
  return npos;
}

}  // namespace bobinix
