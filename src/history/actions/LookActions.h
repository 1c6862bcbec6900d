#pragma once

#include "history/actions/BaseAction.h"

// The edits that change only how things look.
namespace kv::Replay {

/// A colour for one of the palette's samplers, and for the selected brick if there is one.
class SetColorAction final : public BaseAction {
public:
    /// The same choice twice in a row is recorded once.
    static void Push(int colorId, int panelIndex = 0);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::SetColor; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;
    void SetColor(int samplerColor, int pieceColor) const;

    std::uint8_t newColor = 0;
    std::uint8_t panelIndex = 0;

    int oldColor = 0;
    int oldPieceColor = 0;
};

/// A decal on the selected brick.
class DecalApply final : public BaseAction {
public:
    /// Puts it on the face that suits the camera; nothing for a brick that takes none. Id 0 removes the decal.
    static void Push(std::int16_t decalId);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::DecalApply; }

private:
    struct Decal {
        std::int16_t id = 0;
        std::uint8_t dirZ = 0;  ///< Face codes: where it lies, and its up.
        std::uint8_t dirY = 0;
    };

    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    Decal decal;

    Decal oldDecal;
};

/// Another sky.
class SkyboxActon final : public BaseAction {
public:
    static void Push(std::uint8_t skybox);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Skybox; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    std::uint8_t sky = 0;

    std::uint8_t oldSky = 0;
};

}  // namespace kv::Replay
