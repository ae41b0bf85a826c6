#pragma once

// Finding the tags of an XML text. A reader asks one document for dozens of
// fields and tries many optional groups; TagIndex answers every such question
// from one pass over the text, and TagWindow asks the index, or the text
// itself where no index applies.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

// "<NAME>", "</NAME>", "<NAME ", "<NAME:", "</NAME:". Any XML white space
// stands where a blank does, and may also come before the ">" that ends a
// tag: "<NAME\r\n>" is an opening tag, "</NAME\t>" a closing one and
// "<NAME\n" starts one with attributes.
enum class TagForm { opening, closing, openingSpace, openingColon, closingColon };
inline constexpr int kTagForms = 5;

// Blank, tab, CR and LF.
bool isXmlSpace(char c);

// The names the index knows: no white space, colon, slash or angle bracket.
bool isPlainTagName(std::string_view name);

// Where the next element `name` starts at or after `from`: "<name" followed
// by white space, ">", "/" or ":", never a longer name. Case-sensitive.
size_t findElement(std::string_view text, std::string_view name, size_t from = 0);

// Positions only: the index keeps no hold on the text it was built from.
// Names are compared in any letter case. Not for use by two threads at once:
// lookups remember where the last ones ended.
class TagIndex {
 public:
  // A document uses a few hundred names; a text with more is no document,
  // and indexing it would take a hundred times its size in memory.
  static constexpr size_t kMaximoNomes = 20000;

  // Where the forms of one name start, ascending.
  class Tags {
   public:
    std::span<const uint32_t> of(TagForm form) const { return positions_[index(form)]; }
    // The first of of(form) at or after `at`. A reader walks a document
    // forwards, so the answer is looked for next to the last one first.
    size_t firstFrom(TagForm form, uint32_t at) const;

   private:
    friend class TagIndex;
    static size_t index(TagForm form) { return static_cast<size_t>(form); }
    std::vector<uint32_t> positions_[kTagForms];
    mutable size_t last_[kTagForms] = {};
  };

  explicit TagIndex(std::string_view text);
  // The index of source's text[begin, end) with the CR LF pairs that start
  // at `removed` (ascending, within the part) taken out, made without
  // reading the text again. None of them may lie inside a tag. `cutTag` is
  // where a tag starts whose ">" lies past the end (npos when none): cut
  // there, it is no opening or closing tag of the part.
  TagIndex(const TagIndex& source, size_t begin, size_t end, std::span<const size_t> removed,
           size_t cutTag);
  TagIndex(const TagIndex&) = delete;
  TagIndex& operator=(const TagIndex&) = delete;

  // False when the text had too many names: then it has no index at all,
  // and it is searched as it is.
  bool completo() const { return completo_; }

  // The tags of `name`, in any letter case: none when the text has none,
  // null when the index cannot tell (no plain name, or no index at all).
  const Tags* find(std::string_view name) const;

 private:
  struct Entry {
    std::string upperName;
    uint64_t hash;
    Tags tags;
  };

  // Records the tag at `at`; returns where its name ends.
  size_t add(std::string_view text, size_t at);
  void record(std::string_view name, uint64_t hash, TagForm form, size_t at);
  // The entry of a name new to the index; false when there is no more room.
  bool addEntry(std::string_view name, uint64_t hash, size_t slot);
  // The slot holding `name`, or the free slot where it would go.
  size_t slotOf(std::string_view name, uint64_t hash) const;
  void grow();

  bool completo_ = true;
  // Open addressing over `entries_`: a slot holds an entry's number plus one,
  // or 0 when free; never more than half full.
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
  const Tags nenhuma_;  // of the names the text lacks

  // Readers ask for the same few hundred names over and over. The answer for
  // a name is kept in a slot picked by where the caller's letters lie, and
  // used again while the letters found there are that same name.
  static constexpr size_t kNomeLembrado = 23;
  struct Lembranca {
    char name[kNomeLembrado];
    uint8_t size = 0;  // 0: nothing kept
    const Tags* tags = nullptr;
  };
  const Tags* lookup(std::string_view name) const;
  mutable std::array<Lembranca, 1024> lembrancas_{};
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
  // `from`, its shortest spelling ("<NAME>") lying wholly before `limit`.
  // With caseBlind the text's letters match the name's in any case.
  size_t find(TagForm form, std::string_view name, bool caseBlind, size_t from = 0,
              size_t limit = npos) const {
    return find(form, Name(*this, name), caseBlind, from, limit);
  }

  // A name looked up in the window's index once, for several searches.
  class Name {
   public:
    Name(const TagWindow& window, std::string_view name)
        : name_(name), tags_(window.index_ ? window.index_->find(name) : nullptr) {}
    std::string_view text() const { return name_; }

   private:
    friend class TagWindow;
    std::string_view name_;
    const TagIndex::Tags* tags_;  // null: the text itself is searched
  };
  size_t find(TagForm form, const Name& name, bool caseBlind, size_t from = 0,
              size_t limit = npos) const;

 private:
  size_t findInIndex(const TagIndex::Tags& tags, TagForm form, std::string_view name,
                     bool caseBlind, size_t from, size_t limit) const;
  size_t findInText(TagForm form, std::string_view name, bool caseBlind, size_t from,
                    size_t limit) const;

  std::string_view text_;
  const TagIndex* index_;
  size_t offset_;
};

}  // namespace bobinix
