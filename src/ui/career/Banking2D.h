#pragma once

#include "platform/scene/Component.h"

namespace kv {

/// The gem bank: free gems for a video, for sharing the game and for rating it.
class Banking2D final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { UpdatePage(); }

private:
    void UpdatePage() const;
    void OnShare();
    void OnRateApp() const;

    // One of the three shows at a time.
    Handle<SceneObject> shareOffer;
    Handle<SceneObject> shareDone;
    Handle<SceneObject> rateOffer;
};

}  // namespace kv
