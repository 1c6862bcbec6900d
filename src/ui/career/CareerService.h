#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

/// The gem balance, kept in the preferences. It is never below zero.
namespace kv::CareerService {

/// A preference that is kept together with a change of the balance, or not at all.
struct Flag {
    std::string key;
    int value = 0;
};

[[nodiscard]] int Gem();
/// Adds `amount`, sets the `flags` and at once writes the preferences. When that fails the player is told, and the
/// balance and the flags are as they were.
bool AddGems(int amount, std::vector<Flag> flags = {});
/// Adds `amount`, sets the `flags` and at once writes the preferences together with the files of the `goods`. False,
/// with the balance and the flags as they were, when nothing could be written.
[[nodiscard]] bool Earn(int amount, std::vector<FileChange> goods, std::vector<Flag> flags = {});

/// Takes `price` and at once writes the preferences together with the files of the `goods`. False, with the balance as
/// it was, when that is too low or nothing could be written; the player is told of the latter.
[[nodiscard]] bool Pay(int price, std::vector<FileChange> goods = {});

}  // namespace kv::CareerService
