/*
 * Maps upper-cased tag names to the ascending positions of five tag forms, and answers tag
 * searches from that map or from the text. The first TagIndex constructor walks the text from "<"
 * to "<" through add, record and addEntry; the second derives a part's index from an existing one.
 * TagWindow uses positions when its Name carries tags, and otherwise scans, so both routes must
 * agree on what a tag is: formFollows and lengthOf hold those rules. Lookups are const but write
 * to mutable memories of earlier answers.
 */
#include "xml/TagSearch.h"

#include <algorithm>
#include <cstring>

#include "base/Ansi.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

std::string_view prefixOf(TagForm form) {
  return form == TagForm::closing || form == TagForm::closingColon ? "</" : "<";
}

// The shortest spelling of a form: its prefix, the name and one character.
size_t lengthOf(TagForm form, std::string_view name) {
  // A closing NAME gives 2 + 4 + 1 = 7, as in "</NAME>". White space before the ">" is not
  // counted, so a tag may end later than this length says.
  return prefixOf(form).size() + name.size() + 1;
}

// Whether what follows a name at `at` makes the tag this form.
bool formFollows(TagForm form, std::string_view text, size_t at) {
  // "<NAME >" passes both as opening and as openingSpace. The two colon forms share the default
  // case, since only the prefix tells them apart.
  switch (form) {
    case TagForm::opening:
    case TagForm::closing:
      while (at < text.size() && isXmlSpace(text[at])) ++at;
      return at < text.size() && text[at] == '>';
    case TagForm::openingSpace:
      return at < text.size() && isXmlSpace(text[at]);
    default:
      return at < text.size() && text[at] == ':';
  }
}

// Tag names are short: FNV-1a over the upper-cased letters, with no key built.
constexpr uint64_t kFnvBase = 14695981039346656037u;
// Works one character at a time so that add can hash a name while still looking for its end. The
// cast to unsigned char keeps a letter above 127 from being sign-extended over the upper bits of
// the hash.
uint64_t hashStep(uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(upperAnsi(c))) * 1099511628211u;
}
uint64_t upperHash(std::string_view name) {
  uint64_t hash = kFnvBase;
  for (const char c : name) hash = hashStep(hash, c);
  return hash;
}

// Built at compile time. "<" is among the ends so that an unfinished tag stops where the next one
// starts.
constexpr std::array<bool, 256> kNameEnds = [] {
  std::array<bool, 256> ends{};
  for (const char c : std::string_view(" \t\r\n:/<>")) ends[static_cast<unsigned char>(c)] = true;
  return ends;
}();

bool isNameEnd(char c) {
  return kNameEnds[static_cast<unsigned char>(c)];
}

// Names are a few letters long: a plain loop beats a call to memcmp.
bool sameBytes(const char* kept, std::string_view name) {
  // There is no size check here: the caller must know that `kept` has at least name.size() bytes.
  for (size_t i = 0; i < name.size(); ++i) {
    if (kept[i] != name[i]) return false;
  }
  return true;
}

// Only `name` is folded; `upperName` must be upper-cased already, as Entry::upperName is.
// Comparing sizes first keeps std::equal inside it.
bool sameUpper(std::string_view upperName, std::string_view name) {
  return upperName.size() == name.size() &&
         std::equal(name.begin(), name.end(), upperName.begin(),
                    [](char c, char upper) { return upperAnsi(c) == upper; });
}

// Must be a power of two: slotOf and grow use size - 1 as a bit mask, and doubling keeps it one.
constexpr size_t kSlotsIniciais = 512;

}  // namespace

bool isXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isPlainTagName(std::string_view name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), isNameEnd);
}

// A longer name that starts the same is passed over: "det" in "<detalhe><det>" is tried at 0,
// where "a" follows, and found at 9. A name that ends the text is no match.
size_t findElement(std::string_view text, std::string_view name, size_t from) {
  const std::string start = "<" + std::string(name);
  for (size_t at = findText(text, start, from); at != npos; at = findText(text, start, at + 1)) {
    const size_t after = at + start.size();
    if (after < text.size() && (isXmlSpace(text[after]) || text[after] == '>' ||
                                text[after] == '/' || text[after] == ':')) {
      return at;
    }
  }
  return npos;
}

size_t TagIndex::Tags::firstFrom(TagForm form, uint32_t at) const {
  const std::vector<uint32_t>& positions = positions_[index(form)];
  size_t& last = last_[index(form)];
  // True when `i` is the lower bound of `at`, so a remembered place is checked before it is used.
  // With positions 5, 40, 90, last 1 and `at` 41, index 1 fails (40 < 41) and index 2 answers.
  // `last + 1` may lie past the size, hence the first test.
  const auto answers = [&](size_t i) {
    return i <= positions.size() && (i == positions.size() || positions[i] >= at) &&
           (i == 0 || positions[i - 1] < at);
  };
  if (answers(last)) return last;
  if (answers(last + 1)) return ++last;
  last = static_cast<size_t>(std::lower_bound(positions.begin(), positions.end(), at) -
                             positions.begin());
  return last;
}

TagIndex::TagIndex(std::string_view text) : slots_(kSlotsIniciais, 0) {
  for (size_t at = text.find('<'); at != npos && completo_;) {
    const size_t end = add(text, at);
    // add may stop on a "<" itself, and that one starts the next tag; searching from beyond it
    // would lose the tag.
    at = end < text.size() && text[end] == '<' ? end : text.find('<', end);
  }
}

size_t TagIndex::add(std::string_view text, size_t at) {
  // The name runs from after "<" or "</" to the first character no plain name
  // holds; that character tells the tag's form. "<a:b c>" is only "<a:".
  const bool closing = at + 1 < text.size() && text[at + 1] == '/';
  const size_t start = at + (closing ? 2 : 1);
  uint64_t hash = kFnvBase;
  size_t end = start;
  for (; end < text.size() && !isNameEnd(text[end]); ++end) hash = hashStep(hash, text[end]);
  // "<>" and "< a" have no name, and a name cut off by the end of the text has no form.
  if (end == start || end == text.size()) return end;
  const std::string_view name = text.substr(start, end - start);
  if (text[end] == ':') {
    record(name, hash, closing ? TagForm::closingColon : TagForm::openingColon, at);
    return end;
  }
  // A tag can be recorded twice: "<NAME >" counts as openingSpace here and as opening below, while
  // "</NAME >" is a closing tag only.
  if (isXmlSpace(text[end]) && !closing) record(name, hash, TagForm::openingSpace, at);
  // "<NAME \r\n>" is as plain an opening tag as "<NAME>".
  if (formFollows(TagForm::opening, text, end)) {
    record(name, hash, closing ? TagForm::closing : TagForm::opening, at);
  }
  return end;
}

void TagIndex::record(std::string_view name, uint64_t hash, TagForm form, size_t at) {
  size_t slot = slotOf(name, hash);
  if (slots_[slot] == 0) {
    if (!addEntry(name, hash, slot)) return;
    slot = slotOf(name, hash);  // the table may have grown
  }
  // The text is read forwards, so the positions stay ascending, as the binary searches over them
  // require.
  entries_[slots_[slot] - 1].tags.positions_[Tags::index(form)].push_back(
      static_cast<uint32_t>(at));
}

bool TagIndex::addEntry(std::string_view name, uint64_t hash, size_t slot) {
  if (entries_.size() == kMaximoNomes) {
    completo_ = false;
    decltype(entries_)().swap(entries_);  // gives the memory back
    decltype(slots_)().swap(slots_);
    return false;
  }
  entries_.push_back({upperAnsi(name), hash, {}});
  slots_[slot] = static_cast<uint32_t>(entries_.size());
  // At 512 slots the 257th name doubles the table. The free half is what lets the probing in
  // slotOf come to an end.
  if (entries_.size() * 2 > slots_.size()) grow();
  return true;
}

TagIndex::TagIndex(const TagIndex& source, size_t begin, size_t end,
                   std::span<const size_t> removed, size_t cutTag)
    : completo_(source.completo_), slots_(source.slots_.size(), 0) {
  // Each position moves back by the start of the part and two bytes for every
  // line break before it. How many breaks lie before each block of the part
  // is counted once; from there a position needs a few steps.
  constexpr size_t kBloco = 256;
  // Entry n counts the breaks before begin + n * kBloco; the extra entry covers the last, partly
  // filled block.
  std::vector<size_t> antesDoBloco(end > begin ? (end - begin) / kBloco + 1 : 1);
  for (size_t bloco = 0, quebra = 0; bloco < antesDoBloco.size(); ++bloco) {
    while (quebra < removed.size() && removed[quebra] < begin + bloco * kBloco) ++quebra;
    antesDoBloco[bloco] = quebra;
  }
  // With begin 1000 and breaks at 1010, 1100 and 1290, position 1300 lies in block 1, which starts
  // from 2 breaks; the loop adds the third, giving 300 - 6 = 294.
  const auto novaPosicao = [&](size_t at) {
    size_t quebra = antesDoBloco[(at - begin) / kBloco];
    while (quebra < removed.size() && removed[quebra] < at) ++quebra;
    return static_cast<uint32_t>(at - begin - 2 * quebra);
  };
  for (const Entry& entry : source.entries_) {
    Tags tags;
    for (size_t form = 0; form < kTagForms; ++form) {
      const std::vector<uint32_t>& from = entry.tags.positions_[form];
      const size_t length = lengthOf(static_cast<TagForm>(form), entry.upperName);
      // Only these forms end at their ">", however much white space precedes it.
      const bool endsAtBracket =
          form == Tags::index(TagForm::opening) || form == Tags::index(TagForm::closing);
      // The length is that of the shortest spelling, so "<NAME  >" cut after its first blank still
      // fits; cutTag is what rules it out below.
      for (auto at = std::lower_bound(from.begin(), from.end(), begin);
           at != from.end() && *at + length <= end; ++at) {
        if (endsAtBracket && *at == cutTag) continue;
        tags.positions_[form].push_back(novaPosicao(*at));
      }
    }
    // A name without tags in the part needs no entry: lookup answers nenhuma_ for it.
    if (std::ranges::all_of(tags.positions_, [](const auto& at) { return at.empty(); })) continue;
    // The table is as large as the source's and gets no more names, so addEntry neither grows it
    // nor runs out of room here, and entries_.back() is the new entry.
    addEntry(entry.upperName, entry.hash, slotOf(entry.upperName, entry.hash));
    entries_.back().tags = std::move(tags);
  }
}

size_t TagIndex::slotOf(std::string_view name, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  // Linear probing: a name sits at its hash's slot or in the unbroken run after it, so the first
  // free slot proves it absent.
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == 0) return slot;
    const Entry& candidate = entries_[entry - 1];
    if (candidate.hash == hash && sameUpper(candidate.upperName, name)) return slot;
  }
}

void TagIndex::grow() {
  // Slots depend on the mask, so the entries are placed anew from their kept hashes. Their names
  // are known to differ and need no comparing.
  slots_.assign(slots_.size() * 2, 0);
  const size_t mask = slots_.size() - 1;
  for (size_t entry = 0; entry < entries_.size(); ++entry) {
    size_t slot = entries_[entry].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<uint32_t>(entry + 1);
  }
}

const TagIndex::Tags* TagIndex::find(std::string_view name) const {
  if (name.size() > kNomeLembrado) return lookup(name);
  const auto letters = reinterpret_cast<uintptr_t>(name.data());
  // The shift leaves the top 10 of 64 bits, a number from 0 to 1023, which must match the size of
  // lembrancas_. The letters are compared afterwards because a buffer may since hold another name.
  Lembranca& lembranca = lembrancas_[(letters * 0x9E3779B97F4A7C15u) >> 54];
  if (lembranca.size == name.size() && sameBytes(lembranca.name, name)) {
    return lembranca.tags;
  }
  const Tags* tags = lookup(name);
  if (tags) {  // only plain names are kept: a hit needs no check
    std::memcpy(lembranca.name, name.data(), name.size());
    lembranca.size = static_cast<uint8_t>(name.size());
    // The pointer stays valid because entries_ no longer changes after construction and the index
    // cannot be copied.
    lembranca.tags = tags;
  }
  return tags;
}

const TagIndex::Tags* TagIndex::lookup(std::string_view name) const {
  // Null makes TagWindow scan the text, whereas the empty nenhuma_ settles the search without a
  // scan.
  if (!completo_ || !isPlainTagName(name)) return nullptr;
  const uint32_t entry = slots_[slotOf(name, upperHash(name))];
  return entry == 0 ? &nenhuma_ : &entries_[entry - 1].tags;
}

size_t TagWindow::find(TagForm form, const Name& name, bool caseBlind, size_t from,
                       size_t limit) const {
  // Clamping also keeps offset_ + limit from wrapping around when the limit is npos.
  limit = std::min(limit, text_.size());
  if (from > limit) return npos;
  if (name.tags_) return findInIndex(*name.tags_, form, name.name_, caseBlind, from, limit);
  return findInText(form, name.name_, caseBlind, from, limit);
}

size_t TagWindow::findInText(TagForm form, std::string_view name, bool caseBlind, size_t from,
                             size_t limit) const {
  const std::string needle =
      std::string(prefixOf(form)) + (caseBlind ? upperAnsi(name) : std::string(name));
  const size_t shortest = lengthOf(form, name);
  for (size_t at = findText(text_, needle, from, caseBlind); at != npos && at + shortest <= limit;
       at = findText(text_, needle, at + 1, caseBlind)) {
    // Rejects "<NAMES>" when NAME is sought. The whole window is passed, so the ">" after white
    // space may lie beyond `limit`.
    if (formFollows(form, text_, at + needle.size())) return at;
  }
  return npos;
}

size_t TagWindow::findInIndex(const TagIndex::Tags& tags, TagForm form, std::string_view name,
                              bool caseBlind, size_t from, size_t limit) const {
  const std::span<const uint32_t> positions = tags.of(form);
  const size_t length = lengthOf(form, name);
  const size_t nameStart = prefixOf(form).size();
  // Index positions count from the start of the index's text: with offset_ 100, a search from 20
  // starts at 120, and a hit at 130 is returned as 30. The length test also keeps sameBytes within
  // the window.
  for (size_t i = tags.firstFrom(form, static_cast<uint32_t>(offset_ + from));
       i < positions.size() && positions[i] + length <= offset_ + limit; ++i) {
    // The index is case-blind; an exact search checks the letters.
    const size_t at = positions[i] - offset_;
    if (caseBlind || sameBytes(text_.data() + at + nameStart, name)) return at;
  }
  return npos;
}

}  // namespace bobinix
