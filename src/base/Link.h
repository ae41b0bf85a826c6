#pragma once

// Links between components that clear themselves when the other side is
// destroyed: an extrato printer and its SAT component, a document printer and
// its receipt-printer driver. A component that can be linked to derives from
// Linkable; the component that points holds a Link<T>. Two-way links are two
// Links whose setters call each other.

#include <algorithm>
#include <functional>
#include <vector>

namespace bobinix {

class LinkBase;

class Linkable {
 public:
  Linkable() = default;
  Linkable(const Linkable&) = delete;
  Linkable& operator=(const Linkable&) = delete;

 protected:
  // Protected and non-virtual: nobody deletes through a Linkable pointer.
  ~Linkable();

 private:
  friend class LinkBase;
  std::vector<LinkBase*> incoming_;
};

class LinkBase {
 public:
  LinkBase(const LinkBase&) = delete;
  LinkBase& operator=(const LinkBase&) = delete;

 protected:
  LinkBase() = default;
  ~LinkBase() { attach(nullptr); }

  void attach(Linkable* target) {
    if (target_ == target) return;
    if (target_) std::erase(target_->incoming_, this);
    target_ = target;
    if (target_) target_->incoming_.push_back(this);
  }
  Linkable* target() const { return target_; }

 private:
  friend class Linkable;
  void targetDestroyed() {
    target_ = nullptr;
    if (onCleared_) onCleared_();
  }

  Linkable* target_ = nullptr;

 protected:
  std::function<void()> onCleared_;
};

inline Linkable::~Linkable() {
  // Copy first: a cleared link may unlink others in its callback.
  const std::vector<LinkBase*> links = incoming_;
  for (LinkBase* link : links) {
    if (std::find(incoming_.begin(), incoming_.end(), link) != incoming_.end()) {
      std::erase(incoming_, link);
      link->targetDestroyed();
    }
  }
}

template <class T>
class Link : public LinkBase {
 public:
  Link() = default;
  // Called after the target's destruction has cleared the link.
  explicit Link(std::function<void()> onCleared) { onCleared_ = std::move(onCleared); }

  T* get() const { return target() ? typed_ : nullptr; }
  void set(T* target) {
    typed_ = target;
    attach(target);
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  // Kept as T* so get() needs no downcast from Linkable.
  T* typed_ = nullptr;
};

}  // namespace bobinix
