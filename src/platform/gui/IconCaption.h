#pragma once

#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"

namespace kv {

/// Centres an "icon" and a "caption" side by side in its rectangle. Either may be empty.
class IconCaption final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { AfterUpdate(); }
    void AfterUpdate() override;

private:
    Handle<UiImage> icon;
    Handle<Text> caption;
};

}  // namespace kv
