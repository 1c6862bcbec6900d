#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "platform/core/Random.h"

namespace kv {

/// Something that a random actor does, as often as its weight says.
template <class Actor>
struct Habit {
    std::string_view name;
    int weight;
    void (Actor::*follow)();
};

/// The result names the one that was followed.
template <class Actor>
std::string_view FollowAny(std::span<const Habit<std::type_identity_t<Actor>>> habits, Actor& actor,
                           RandomStream& random) {
    int total = 0;
    for (const Habit<Actor>& habit : habits) total += habit.weight;
    auto chosen = habits.begin();
    for (int left = random.Range(0, total); left >= chosen->weight; ++chosen) left -= chosen->weight;
    (actor.*chosen->follow)();
    return chosen->name;
}

}  // namespace kv
