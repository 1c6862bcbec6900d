#include <algorithm>
#include <chrono>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace kv::drive {
namespace {

/// With nothing rendered there is no picture, but the frame passes all the same: the rest of the script plays alike.
void Shot(Driver& driver, Arguments& words) {
    const std::string file = words.Word();
    driver.RunDrawnFrame();
    if (!Graphics::IsAvailable()) return;
    const std::string path = file.starts_with('/') ? file : "./" + file;
    if (!Files::Write(path, Graphics::ReadScreen().EncodePng())) throw ScriptError("cannot write " + file);
}

void TimeFrames(Driver& driver, Arguments& words) {
    using Clock = std::chrono::steady_clock;
    const int frames = words.Integer();
    if (frames < 1) throw ScriptError("there must be a frame to time");
    std::vector<float> milliseconds;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        driver.RunDrawnFrame();
        milliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    const auto percentile = [&](std::size_t rank) { return Rounded(milliseconds[milliseconds.size() * rank / 100]); };
    Answer({{"median_ms", percentile(50)}, {"p95_ms", percentile(95)}, {"triangles", Graphics::TriangleCount()}});
}

/// `scene NAME` waits out the fade, which `scene == NAME` does not.
Check SceneIs(Arguments& words) {
    const bool atOnce = words.Take("==");
    const std::string name = words.Word();
    return {[=] { return atOnce ? Scene::Name() == name : HasFadedIn(name); },
            [] { return "the scene is " + Scene::Name() + (HasFadedIn(Scene::Name()) ? "" : ", fading"); }};
}

const Line wait("wait", [](Driver& driver, Arguments& words) { driver.RunFor(words.Number()); });
const Line shot("shot", Shot);
const Line timeFrames("time", TimeFrames);
const Line resources("resources", [](Driver&, Arguments&) { Answer(Resources::List()); });

const CheckWord sceneIs("scene", SceneIs);

const DumpValue scene("scene", [] { return Json(Scene::Name()); });
const DumpValue gameTime("time", [] { return Rounded(Time::Now()); });
const DumpValue errors("errors", [] { return Json(Log::ErrorCount()); });
const DumpValue quit("quit", [] { return Json(Application::IsQuitting()); });

}  // namespace
}  // namespace kv::drive
