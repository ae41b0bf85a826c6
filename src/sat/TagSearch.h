#pragma once

// Finding the tags of an XML text. A reader asks one document for dozens of
// fields and tries many optional groups; TagIndex answers every such question
// from one pass over the text, and TagWindow asks the index, or the text
// itself where no index applies.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bobinix {

// "<NAME>", "</NAME>", "<NAME ", "<NAME:", "</NAME:".
enum class TagForm { opening, closing, openingSpace, openingColon, closingColon };
inline constexpr int kTagForms = 5;

// The names the index knows: no blank, colon, slash or angle bracket in them.
bool isPlainTagName(std::string_view name);

// Positions only: the index keeps no hold on the text it was built from.
class TagIndex {
 public:
  // A document uses a few hundred names; a text with more is no document,
  // and indexing it would take a hundred times its size in memory.
  static constexpr size_t kMaximoNomes = 20000;

  explicit TagIndex(std::string_view text);

  // False when the text had too many names: then it has no index at all,
  // and it is searched as it is.
  bool completo() const { return completo_; }

  // Where each form of the name starts, ascending; names compared upper-cased.
  std::span<const uint32_t> positions(TagForm form, std::string_view upperName) const;

 private:
  using Positions = std::vector<uint32_t>[kTagForms];
  // Tag names are short: FNV-1a, inline, beats the library's general hash.
  // Transparent, so names are looked up without building a key.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const {
      uint64_t hash = 14695981039346656037u;
      for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      return static_cast<size_t>(hash);
    }
  };
  void add(size_t at, std::string_view inside, bool closed);
  void record(std::string_view name, TagForm form, size_t at);

  std::string upperName_;  // reused while the index is built
  bool completo_ = true;
  std::unordered_map<std::string, Positions, NameHash, std::equal_to<>> tags_;
};

class TagWindow {
 public:
  static constexpr size_t npos = std::string_view::npos;

  // `text` is the window; when `index` is given, the window starts at
  // `offset` of the index's text.
  TagWindow(std::string_view text, const TagIndex* index = nullptr, size_t offset = 0)
      : text_(text), index_(index), offset_(offset) {}

  std::string_view text() const { return text_; }

  // Where (in the window) the first form of `name` starts, at or after
  // `from`, lying wholly before `limit`. With caseBlind the name is given
  // upper-cased and the text's letters match in any case.
  size_t find(TagForm form, std::string_view name, bool caseBlind, size_t from = 0,
              size_t limit = npos) const;

 private:
  size_t findInIndex(TagForm form, std::string_view name, bool caseBlind, size_t from,
                     size_t limit) const;

  std::string_view text_;
  const TagIndex* index_;
  size_t offset_;
};

}  // namespace bobinix
