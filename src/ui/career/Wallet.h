#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

namespace kv {

/// Keeps the text on its object showing the gem balance.
class Wallet final : public Component {
public:
    void OnEnable() override { AfterUpdate(); }
    void AfterUpdate() override;
};

/// Asks whether to spend `price` on `goods`, and calls `buy` on a yes. With too few gems it offers the bank instead.
void OfferPurchase(int price, std::string_view goods, std::function<void()> buy);

}  // namespace kv
