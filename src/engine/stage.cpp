/*
 * Keeps the room's instances sorted by rank and hands out snapshots of plain pointers for each
 * phase. Handlers may thus add instances while a phase runs, and one destroyed meanwhile is
 * skipped when its turn comes. A roster must not be used once its instances are freed, so
 * destroyed ones stay stored until free_destroyed or end_room.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvel {

void Stage::add(std::unique_ptr<Instance> instance, KindId kind) {
  Instance& added = *instance;
  added.kind = kind;
  added.rank = static_cast<std::size_t>(std::ranges::find(kind_order, kind) - kind_order.begin());
  // The upper bound places it behind its equals, which are older.
  const auto place = std::ranges::upper_bound(instances, added.rank, {}, &Instance::rank);
  instances.insert(place, std::move(instance));
  // Runs after the insertion, so that the handler can find its own instance. The reference holds
  // even if the handler adds more, since the vector moves pointers, not instances.
  added.create();
}

bool Stage::in_contact(const Instance& subject, Vec2 place, const Instance& other) {
  const double reach = subject.contact_radius + other.contact_radius;
  return other.contact_radius > 0 && &other != &subject &&
         std::abs(other.position.x - place.x) < reach &&
         std::abs(other.position.y - place.y) < reach;
}

bool Stage::blocked(const Instance& subject, Vec2 place) const {
  return std::ranges::any_of(instances, [&](const auto& other) {
    return other->solid && takes_part(*other) && in_contact(subject, place, *other);
  });
}

std::vector<Instance*> Stage::everyone() const {
  std::vector<Instance*> members(instances.size());
  std::ranges::transform(instances, members.begin(), [](const auto& owned) { return owned.get(); });
  return members;
}

Stage::Roster Stage::in_running_order() const { return Roster{everyone()}; }

Stage::Roster Stage::in_drawing_order() const {
  std::vector<Instance*> members = everyone();
  std::ranges::stable_sort(members, std::greater{}, &Instance::depth);
  return Roster{std::move(members)};
}

void Stage::deactivate_all_but(const Instance& survivor) {
  for (const auto& instance : instances) instance->active = instance.get() == &survivor;
}

void Stage::activate_all() {
  for (const auto& instance : instances) instance->active = true;
}

void Stage::free_destroyed() {
  std::erase_if(instances, [](const auto& instance) { return instance->destroyed; });
}

void Stage::end_room() {
  // Rosters skip inactive instances, which would otherwise miss their room_end.
  activate_all();
  in_running_order().each([](Instance& instance) { instance.room_end(); });
  instances.clear();
}

}  // namespace morvel
