#include "ui/career/CareerService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/storage/Preferences.h"
#include "ui/AlertYesNo.h"

namespace kv::CareerService {
namespace {

constexpr const char* kGemKey = "gem";

void Add(int amount) {
    Preferences::SetInt(kGemKey, Gem() + std::min(amount, std::numeric_limits<int>::max() - Gem()));
}

}  // namespace

int Gem() {
    return std::max(0, Preferences::GetInt(kGemKey));
}

void AddGems(int amount) {
    Add(amount);
    Preferences::Save();
}

bool Earn(int amount, std::vector<FileChange> goods) {
    const int before = Gem();
    Add(amount);
    if (Preferences::SaveWith(std::move(goods))) return true;
    Preferences::SetInt(kGemKey, before);
    return false;
}

bool Pay(int price, std::vector<FileChange> goods) {
    const int before = Gem();
    if (before < price) return false;
    Preferences::SetInt(kGemKey, before - price);
    if (Preferences::SaveWith(std::move(goods))) return true;

    Preferences::SetInt(kGemKey, before);
    AlertYesNo::Instance().Tell("The purchase could not be saved. You keep your gems.");
    return false;
}

}  // namespace kv::CareerService
