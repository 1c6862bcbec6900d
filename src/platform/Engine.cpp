/*
 * Brings the platform up in a fixed order, drives each frame through it and takes it down again. A
 * frame goes from input to clocks, finished writes and a pending scene, then physics, updates and
 * drawing. HoldStill can end it right after the input. What the services share lies in process
 * state, which is reset at both ends of the engine's life.
 */
#include "platform/Engine.h"

#include <utility>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/device/Application.h"
#include "platform/device/Window.h"
#include "platform/gui/Gui.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/scene/SceneLoop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/storage/WriteQueue.h"

namespace kv {
namespace {

// A missing drawing and one that cannot be decoded both leave `icon` empty, and startup goes on
// without it.
void ShowWindowIcon() {
    const Resource* drawing = Resources::Find("Device/Icon");
    const std::optional<Image> icon = drawing != nullptr ? Image::ReadSvg(drawing->bytes) : std::nullopt;
    if (icon) Window::SetIcon(icon->Width(), icon->Height(), icon->Data());
}

}  // namespace

// An empty storeFile or dataFolder skips that step; without a data folder no preferences are
// loaded either. The StartupErrors thrown here all come before the window, graphics and audio are
// opened, as a constructor that throws gets no destructor call.
Engine::Engine(const EngineSettings& settings) {
    ResetProcessState();
    Random::Seed(settings.seed);
    if (!settings.storeFile.empty() && !Resources::Open(settings.storeFile)) {
        throw StartupError("the resource store " + settings.storeFile + " is missing or damaged");
    }
    if (!settings.dataFolder.empty()) {
        switch (Files::OpenDataFolder(settings.dataFolder)) {
            case Files::FolderState::Open: break;
            case Files::FolderState::InUse: {
                const std::string message =
                    "the data folder " + settings.dataFolder + " is in use by another running game";
                if (settings.display == Display::Window) Window::ShowError("Korvalin cannot start: " + message + ".");
                throw StartupError(message);
            }
            case Files::FolderState::Unwritable:
                throw StartupError("the data folder " + settings.dataFolder + " cannot be written");
        }
        Preferences::Load();
    }
    Window::Open(settings);
    if (Window::IsShown()) ShowWindowIcon();
    Graphics::Start();
    Services() = MakeDesktopServices(settings);
    if (settings.display == Display::Window) AudioOutput::Open(AudioDevice::Speakers);
}

Engine::~Engine() {
    // Finish runs twice: clearing the scene and saving the preferences come after the first call,
    // and the second completes what they may have queued.
    WriteQueue::Finish();
    SceneLoop::Get().Clear(/*everything=*/true);
    Preferences::Save();
    WriteQueue::Finish();
    AudioOutput::Close();
    ResetProcessState();
    Graphics::Stop();
    Window::Close();
}

void Engine::RunFrame(double seconds) {
    SceneLoop& scene = SceneLoop::Get();
    Input::BeginFrame();
    if (Input::WasCloseRequested()) Application::RequestClose();
    // Close requests are handled before this return, so a hidden window can still be closed. The
    // clocks begin after it, so a frame spent hidden adds no time.
    if (HoldStill(!Input::IsWindowShown())) return;
    Time::BeginFrame(seconds);
    Services().ads->DeliverEvents();
    WriteQueue::ReportCompleted();
    Preferences::SaveIfDue();
    ActivatePendingScene();
    RunPhysicsSteps();
    scene.StartNewcomers();
    EventSystem::Update();
    scene.RunUpdates();
    Graphics::DrawCameras();
    Gui::Draw();
    Graphics::EndFrame();
    scene.EndFrame();
}

// As a phone's game in the background: its clocks, physics, routines and sound wait, and nothing is drawn.
bool Engine::HoldStill(bool still) {
    // Only a change gets past this line: with standingStill already true, another true returns at
    // once, without a second log entry or audio call.
    if (std::exchange(standingStill, still) == still) return still;
    Log::Info("{}",
              still ? "The window is out of sight: the game stands still" : "The window is back: the game goes on");
    AudioOutput::Hold(still);
    return still;
}

// A frame may run no step, one or several, as Time::NextStep decides. Interpolate follows once in
// each case, also when no step was due.
void Engine::RunPhysicsSteps() {
    SceneLoop& scene = SceneLoop::Get();
    while (Time::NextStep()) {
        Physics::BeginStep();
        scene.RunPhysicsStep();
        Physics::Simulate();
        scene.ResumeAfterPhysicsStep();
    }
    Physics::Interpolate();
}

}  // namespace kv
