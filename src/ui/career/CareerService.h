#pragma once

#include <vector>

#include "platform/storage/Files.h"

/// The gem balance, kept in the preferences. It is never below zero.
namespace kv::CareerService {

[[nodiscard]] int Gem();
void AddGems(int amount);
/// Adds `amount` and at once writes the preferences together with the files of the `goods`. False, with the balance as
/// it was, when nothing could be written.
[[nodiscard]] bool Earn(int amount, std::vector<FileChange> goods);

/// Takes `price` and at once writes the preferences together with the files of the `goods`. False, with the balance as
/// it was, when that is too low or nothing could be written; the player is told of the latter.
[[nodiscard]] bool Pay(int price, std::vector<FileChange> goods = {});

}  // namespace kv::CareerService
