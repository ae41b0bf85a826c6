#pragma once

// Links between components that clear themselves when the other side is
// destroyed. A component that can be pointed at derives from Linkable; the
// one that points holds a Link<T> (a document printer and its receipt-printer
// driver) or a PartLink<T> to a part of it (a printer and the document of a
// component's model it was handed). Two components that point at each other
// (an extrato printer and its SAT component) each hold one end of a
// MutualLink.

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

// A pointer to a part of a component (a document of its model) that clears
// when the component dies. A part given without its component is the giver's
// to keep alive.
template <class T>
class PartLink : public LinkBase {
 public:
  PartLink() {
    onCleared_ = [this] { part_ = nullptr; };
  }

  T* get() const { return part_; }
  void set(T* part, Linkable* owner) {
    part_ = part;
    attach(owner);
  }

 private:
  T* part_ = nullptr;
};

// One end of a two-way link between components of two kinds. Each component
// holds its end as a member and links it to the other component's end:
// linking either end links both and leaves their former partners unlinked,
// and a component that dies takes its end with it, unlinking the other.
template <class Owner, class Peer>
class MutualLink {
 public:
  using PeerEnd = MutualLink<Peer, Owner>;

  explicit MutualLink(Owner& owner) : owner_(owner) {}
  ~MutualLink() { link(nullptr); }
  MutualLink(const MutualLink&) = delete;
  MutualLink& operator=(const MutualLink&) = delete;

  Peer* get() const { return peer_ ? &peer_->owner_ : nullptr; }

  // Null unlinks both ends.
  void link(PeerEnd* peer) {
    if (peer_ == peer) return;
    if (peer_) peer_->peer_ = nullptr;
    if (peer && peer->peer_) peer->peer_->peer_ = nullptr;
    peer_ = peer;
    if (peer_) peer_->peer_ = this;
  }

 private:
  friend PeerEnd;

  Owner& owner_;
  PeerEnd* peer_ = nullptr;
};

}  // namespace bobinix
