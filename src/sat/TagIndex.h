#pragma once

// Where each tag of a group first opens ("<NAME>") and first closes
// ("</NAME>"), names compared upper-cased. Readers ask a group for dozens of
// fields; one pass over the group answers them all.

#include <string>
#include <string_view>
#include <unordered_map>

namespace bobinix {

class TagIndex {
 public:
  static constexpr size_t npos = std::string_view::npos;

  explicit TagIndex(std::string_view text);

  size_t opening(std::string_view upperName) const;
  size_t closing(std::string_view upperName) const;

 private:
  struct Positions {
    size_t opening = npos;
    size_t closing = npos;
  };
  const Positions* find(std::string_view upperName) const;

  std::string upper_;  // the names below point into it
  std::unordered_map<std::string_view, Positions> tags_;
};

}  // namespace bobinix
