/*
 * Keeps the gem balance in a preference and changes it together with whatever is earned or bought.
 * Earn and Pay set the new values in memory, save them in one step with the given files, and
 * restore the old values if that fails. AddGems is Earn without files, plus a report of the
 * failure.
 */
#include "ui/career/CareerService.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "history/SaveLoadGame.h"
#include "platform/storage/Preferences.h"
#include "ui/AlertYesNo.h"

namespace kv::CareerService {
namespace {

constexpr const char* kGemKey = "gem";

// Caps the sum at the largest int: 3 below it, adding 10 adds 3.
void Add(int amount) {
    Preferences::SetInt(kGemKey, Gem() + std::min(amount, std::numeric_limits<int>::max() - Gem()));
}

/// What some preferences hold now, to be put back when what follows cannot be written.
class Kept {
public:
    explicit Kept(const std::vector<Flag>& flags) {
        Keep(kGemKey);
        for (const Flag& flag : flags) Keep(flag.key);
    }

    // A preference that did not exist is removed instead of set to 0, so that Has answers as
    // before.
    void PutBack() const {
        for (const auto& [key, value] : values) {
            if (value) {
                Preferences::SetInt(key, *value);
            } else {
                Preferences::Remove(key);
            }
        }
    }

private:
    void Keep(const std::string& key) {
        values.emplace_back(key, Preferences::Has(key) ? std::optional(Preferences::GetInt(key)) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<int>>> values;
};

}  // namespace

// A negative stored value counts as 0.
int Gem() {
    return std::max(0, Preferences::GetInt(kGemKey));
}

bool AddGems(int amount, std::vector<Flag> flags) {
    if (Earn(amount, {}, std::move(flags))) return true;
    SaveLoadGame::ReportFailure();
    return false;
}

bool Earn(int amount, std::vector<FileChange> goods, std::vector<Flag> flags) {
    // Must be taken before Add and the flags change anything, or PutBack would restore the new
    // values.
    const Kept before(flags);
    Add(amount);
    for (const Flag& flag : flags) Preferences::SetInt(flag.key, flag.value);
    if (Preferences::SaveWith(std::move(goods))) return true;
    before.PutBack();
    return false;
}

// A price equal to the balance is accepted. On false only the balance has been restored; callers
// undo the goods they added beforehand. Too few gems fails without a message, a failed save with
// one.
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
