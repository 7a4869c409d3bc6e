#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/instance.h"

namespace morvel {

/// The instances of the current room, kept in the order in which they run: by kind, then by age.
class Stage {
 public:
  /// The instances that take part in one phase: those that existed when it began.
  class Roster {
   public:
    explicit Roster(std::vector<Instance*> members) : members(std::move(members)) {}

    template <class Handler>
    void each(Handler handler) const {
      for (Instance* instance : members) {
        if (takes_part(*instance)) handler(*instance);
      }
    }

   private:
    std::vector<Instance*> members;
  };

  /// Kinds that are not in the list run after all that are.
  explicit Stage(std::vector<KindId> kind_order) : kind_order(std::move(kind_order)) {}

  /// The create handler runs at once.
  template <class Kind, class... Arguments>
  Kind& create(Arguments&&... arguments) {
    auto owned = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    Kind& instance = *owned;
    add(std::move(owned), kind_id<Kind>());
    return instance;
  }

  /// The first instance of a kind, a base class or an interface that passes the test, or null.
  template <class T, class Test>
  T* find(Test test) const {
    for (const auto& instance : instances) {
      if (T* match = as<T>(*instance); match && test(*match)) return match;
    }
    return nullptr;
  }

  template <class T>
  T* find() const {
    return find<T>([](const T&) { return true; });
  }

  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> matches;
    for (const auto& instance : instances) {
      if (T* match = as<T>(*instance)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  void destroy_all() {
    for (T* instance : all<T>()) instance->destroy();
  }

  template <class T>
  std::vector<T*> touching(const Instance& subject) const {
    std::vector<T*> matches;
    for (const auto& other : instances) {
      if (!in_contact(subject, subject.position, *other)) continue;
      if (T* match = as<T>(*other)) matches.push_back(match);
    }
    return matches;
  }

  /// Whether the subject would overlap a solid instance if it stood at the place.
  bool blocked(const Instance& subject, Vec2 place) const;

  Roster in_running_order() const;
  Roster in_drawing_order() const;

  /// A deactivated instance keeps its state, but neither runs nor draws and cannot be found.
  void deactivate_all_but(const Instance& survivor);
  void activate_all();

  /// Only between frames.
  void free_destroyed();
  void end_room();

 private:
  static bool takes_part(const Instance& instance) {
    return instance.active && !instance.destroyed;
  }
  static bool in_contact(const Instance& subject, Vec2 place, const Instance& other);

  template <class T>
  static T* as(Instance& instance) {
    if constexpr (std::is_final_v<T>) {
      const bool matches = instance.kind == kind_id<T>() && takes_part(instance);
      return matches ? static_cast<T*>(&instance) : nullptr;
    } else {
      return takes_part(instance) ? dynamic_cast<T*>(&instance) : nullptr;
    }
  }

  void add(std::unique_ptr<Instance> instance, KindId kind);
  std::vector<Instance*> everyone() const;

  std::vector<KindId> kind_order;
  std::vector<std::unique_ptr<Instance>> instances;
};

}  // namespace morvel
