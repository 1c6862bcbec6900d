#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "ui/career/Ladder.h"

namespace kv::drive {
namespace {

/// The controls that a wanderer leaves alone: this one ends the game.
constexpr std::array kLeftAlone{"btnExit"};

constexpr std::array kKeys{
    KeyCode::W,     KeyCode::A,      KeyCode::S,       KeyCode::D,          KeyCode::Q,          KeyCode::E,
    KeyCode::C,     KeyCode::V,      KeyCode::R,       KeyCode::F,          KeyCode::Z,          KeyCode::Y,
    KeyCode::L,     KeyCode::Space,  KeyCode::Return,  KeyCode::Escape,     KeyCode::Delete,     KeyCode::Backspace,
    KeyCode::Tab,   KeyCode::Up,     KeyCode::Down,    KeyCode::Left,       KeyCode::Right,      KeyCode::Digit1,
    KeyCode::Minus, KeyCode::Equals, KeyCode::Keypad8, KeyCode::KeypadPlus, KeyCode::MouseRight, KeyCode::MouseMiddle,
};
constexpr std::array kLevels{"plain", "village", "hills", "airfield", "harbour", "stunts"};

/// The smallest screen that the layouts must fit, and a large one.
constexpr Vec2 kSmallest{654, 294};
constexpr Vec2 kLargest{1600, 1000};

/// Plays at random, with what a player has: controls and places to tap, drags, fingers, keys, the wheel, the tilt of
/// the phone and the size of the window; and so through whatever scenes those lead to. It never quits the game.
class Wanderer {
public:
    Wanderer(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    void Act() {
        const int roll = random.Range(0, 100);
        if (roll < 30) return TapControl();
        if (roll < 40) return Tap(Anywhere());
        if (roll < 55) return Drag();
        if (roll < 70) return Key();
        if (roll < 74) return Chord();
        if (roll < 79) return Scroll();
        if (roll < 83) return Pinch();
        if (roll < 85) return driver.Send(TiltEvent{{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), -1}});
        if (roll < 88) return Resize();
        if (roll < 97) return driver.RunFor(random.Range(0.1f, 4.0f));
        return Shortcut();
    }

private:
    /// A point of the screen, off the controls that are left alone.
    Vec2 Anywhere() {
        const auto leftAlone = [](Vec2 point) {
            return std::ranges::any_of(Gui::VisibleControls(), [&](const auto& control) {
                return std::ranges::count(kLeftAlone, control.name) > 0 && control.rect.Contains(point);
            });
        };
        Vec2 point;
        do point = {random.Range(0.0f, Screen::Size().x), random.Range(0.0f, Screen::Size().y)};
        while (leftAlone(point));
        return point;
    }

    void Tap(Vec2 at) {
        driver.Send(MouseMoveEvent{at});
        driver.Send(KeyEvent{KeyCode::MouseLeft, true});
        driver.Send(KeyEvent{KeyCode::MouseLeft, false});
        driver.RunFor(random.Range(0.0f, 0.5f));
    }

    void TapControl() {
        std::vector<Gui::VisibleControl> controls = Gui::VisibleControls();
        std::erase_if(controls, [](const auto& control) { return std::ranges::count(kLeftAlone, control.name) > 0; });
        if (controls.empty()) return Tap(Anywhere());
        const Rect rect = controls[random.Range(0, static_cast<int>(controls.size()))].rect;
        Tap({rect.x + random.Range(0.0f, rect.width), rect.y + random.Range(0.0f, rect.height)});
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        const int frames = random.Range(1, 40);
        driver.Send(MouseMoveEvent{from});
        driver.Send(KeyEvent{KeyCode::MouseLeft, true});
        for (int frame = 1; frame <= frames; ++frame) {
            driver.Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        }
        driver.Send(KeyEvent{KeyCode::MouseLeft, false});
    }

    void Key() {
        const KeyCode key = kKeys[random.Range(0, static_cast<int>(kKeys.size()))];
        driver.Send(KeyEvent{key, true});
        driver.RunFor(random.Range(0.0f, 1.5f));
        driver.Send(KeyEvent{key, false});
    }

    void Chord() {
        constexpr std::array kWithControl{KeyCode::Z, KeyCode::Y, KeyCode::S, KeyCode::C, KeyCode::D};
        driver.Send(KeyEvent{KeyCode::LeftControl, true});
        driver.Send(KeyEvent{kWithControl[random.Range(0, static_cast<int>(kWithControl.size()))], true});
        driver.Send(KeyEvent{kWithControl[0], false});
        for (const KeyCode key : kWithControl) driver.Send(KeyEvent{key, false});
        driver.Send(KeyEvent{KeyCode::LeftControl, false});
    }

    void Scroll() {
        const int notches = random.Range(-6, 7);
        for (int i = 0; i < std::abs(notches); ++i) driver.Send(WheelEvent{{0, notches > 0 ? 1.0f : -1.0f}});
    }

    /// Two fingers that move apart or together.
    void Pinch() {
        using enum FingerEvent::Phase;
        const Vec2 middle = Anywhere();
        const Vec2 reach{random.Range(-200.0f, 200.0f), random.Range(-200.0f, 200.0f)};
        const int frames = random.Range(2, 20);
        driver.Send(FingerEvent{1, Down, middle});
        driver.Send(FingerEvent{2, Down, middle + Vec2(10, 10)});
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 step = reach * (static_cast<float>(frame) / static_cast<float>(frames));
            driver.Send(FingerEvent{1, Move, middle - step});
            driver.Send(FingerEvent{2, Move, middle + step});
        }
        driver.Send(FingerEvent{1, Up, middle - reach});
        driver.Send(FingerEvent{2, Up, middle + reach});
    }

    /// As the window manager would: the next frame finds the new size.
    void Resize() {
        Screen::SetSize(random.Range(static_cast<int>(kSmallest.x), static_cast<int>(kLargest.x)),
                        random.Range(static_cast<int>(kSmallest.y), static_cast<int>(kLargest.y)));
        driver.RunFrame();
    }

    /// Now and then straight into a level or a race, as the menus lead there, so that scenes change more often.
    void Shortcut() {
        // A change of scene that is under way goes first, as the menus, which wait for it, would let it.
        if (!driver.RunUntil([] { return HasFadedIn(Scene::Name()); })) throw ScriptError("no scene faded in");
        if (random.Range(0, 2) == 0) {
            PlayLine(driver,
                     Arguments(fmt::format("open {}", kLevels[random.Range(0, static_cast<int>(kLevels.size()))])));
        } else {
            PlayLine(driver, Arguments(fmt::format("race {} 0", random.Range(0, Ladder::kMaps))));
        }
    }

    Driver& driver;
    RandomStream random;
};

/// `wander SECONDS [SEED]`: plays at random for that much of the game's time.
void Wander(Driver& driver, Arguments& words) {
    const float seconds = words.Number();
    const int seed = words.IsEmpty() ? 1 : words.Integer();
    Wanderer wanderer(driver, seed);
    for (const double end = Time::Real() + seconds; Time::Real() < end;) wanderer.Act();
}

const Line wander("wander", Wander);

}  // namespace
}  // namespace kv::drive
