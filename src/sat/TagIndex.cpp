/*
 * Copies the text upper-cased, walks it once and keeps each name's first opening and first closing
 * position for the lookups.
 */
#include "sat/TagIndex.h"

#include "format/Ansi.h"

namespace bobinix {

TagIndex::TagIndex(std::string_view text) : upper_(upperAnsi(text)) {
  const std::string_view upper = upper_;
  // Every "<" with the next ">" after it is the only "<NAME>" that can start there.
  for (size_t at = upper.find('<'); at != npos; at = upper.find('<', at + 1)) {
    const size_t end = upper.find('>', at + 1);
    if (end == npos) break;
    // In "<A><B></A>", A opens at 0 and closes at 6. A tag with attributes is kept under
    // everything up to its ">", so asking for the bare name misses it.
    const std::string_view name = upper.substr(at + 1, end - at - 1);
    if (name.starts_with('/')) {
      Positions& tag = tags_[name.substr(1)];
      if (tag.closing == npos) tag.closing = at;
    } else {
      Positions& tag = tags_[name];
      if (tag.opening == npos) tag.opening = at;
    }
  }
}

const TagIndex::Positions* TagIndex::find(std::string_view upperName) const {
  const auto it = tags_.find(upperName);
  return it == tags_.end() ? nullptr : &it->second;
}

// npos covers both an unknown name and one that was only ever closed.
size_t TagIndex::opening(std::string_view upperName) const {
  const Positions* tag = find(upperName);
  return tag ? tag->opening : npos;
}

size_t TagIndex::closing(std::string_view upperName) const {
  const Positions* tag = find(upperName);
  return tag ? tag->closing : npos;
}

}  // namespace bobinix
