/*
 * Steps the game by hand, one slice of 1 / target frame rate at a time, and lets a script wait for
 * a time, a condition or a scene. The constructor, the waits and Send all advance through
 * RunFrame, which throws once the game is quitting and finishes the queued disk writes after its
 * frame. Drawing stays off except inside RunDrawnFrame.
 */
#include "drive/Driver.h"

#include "drive/Arguments.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/WriteQueue.h"
#include "ui/DimCanvas.h"

namespace kv::drive {
namespace {

constexpr float kPatienceSeconds = 900;
constexpr int kMemoryMegabytes = 8192;

}  // namespace

Driver::Driver(const Options& options, std::optional<float> dpi) : game(options) {
    if (dpi) Device::ReplaceDpi(*dpi);
    Device::ReplaceMemory(kMemoryMegabytes);
    Graphics::SetDrawsFrames(false);
    RunFrame();
}

void Driver::RunFrame() {
    if (Application::IsQuitting()) throw ScriptError("the game has quit");
    game.RunFrame(1.0 / Application::TargetFrameRate());
    // The fixed clock outruns the disk, and a run must not depend on by how much.
    WriteQueue::Finish();
}

void Driver::RunDrawnFrame() {
    Graphics::SetDrawsFrames(true);
    RunFrame();
    Graphics::Finish();
    Graphics::SetDrawsFrames(false);
}

void Driver::RunFor(float seconds) {
    // The rate is asked for anew each time, since a frame may change it. Stopping at half a frame
    // rounds to the nearest count: at 60 frames a second, 0.02 s runs one frame and 0.03 s runs
    // two.
    const auto halfFrame = [] { return 0.5 / Application::TargetFrameRate(); };
    for (double left = seconds; left > halfFrame() && !Application::IsQuitting();) {
        left -= 2 * halfFrame();
        RunFrame();
    }
}

// Counted by the frames run, since the game's clocks stand still while the window is out of sight.
bool Driver::RunUntil(const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (double waited = 0; !holds(); waited += 1.0 / Application::TargetFrameRate()) {
        if (waited > kPatienceSeconds) return false;
        RunFrame();
    }
    return true;
}

void Driver::AwaitScene(const std::string& name) {
    if (RunUntil([&] { return HasFadedIn(name); })) return;
    throw ScriptError("waited in vain for " + name + "; the scene is " + Scene::Name());
}

void Driver::Send(const InputEvent& event) {
    Input::Push(event);
    while (Input::HasQueuedEvents()) RunFrame();
}

int Driver::FramesIn(float seconds) const {
    return RoundToInt(seconds * static_cast<float>(Application::TargetFrameRate()));
}

bool HasFadedIn(const std::string& scene) {
    const DimCanvas* fader = DimCanvas::Instance();
    // Without a DimCanvas there is no fade to wait for, and a loaded scene counts at once.
    return Scene::Name() == scene && !Scene::IsLoading() && !(fader && fader->Object().IsActive());
}

}  // namespace kv::drive
