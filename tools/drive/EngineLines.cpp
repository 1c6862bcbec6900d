/*
 * Gives scripts the engine's own lines, check and dump values: waiting, pictures, frame times,
 * resources, the scene, the clock, the error count and whether the game has quit. The objects at
 * the end tie each word to its handler. Handlers that need the game to advance do so through the
 * Driver, and results for the script's reader go out through Answer.
 */
#include <algorithm>
#include <ctime>
#include <map>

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
    // A relative name such as a/b.png becomes ./a/b.png; an absolute one is kept.
    const std::string path = file.starts_with('/') ? file : "./" + file;
    if (!Files::Write(path, Graphics::ReadScreen().EncodePng())) throw ScriptError("cannot write " + file);
}

double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor's times hold on a busy machine too, where the wall clock's do not.
void TimeFrames(Driver& driver, Arguments& words) {
    const int frames = words.Integer();
    if (frames < 1) throw ScriptError("there must be a frame to time");
    std::map<clockid_t, std::vector<double>> times{
        {CLOCK_MONOTONIC, {}}, {CLOCK_PROCESS_CPUTIME_ID, {}}, {CLOCK_THREAD_CPUTIME_ID, {}}};
    for (int i = 0; i < frames; ++i) {
        // The start goes in negated, so that adding the end leaves the span: -100 and then +116
        // make 16 ms. One entry per clock and frame results.
        for (auto& [clock, spans] : times) spans.push_back(-MillisecondsOf(clock));
        driver.RunDrawnFrame();
        for (auto& [clock, spans] : times) spans.back() += MillisecondsOf(clock);
    }
    // Sorts the clock's spans in place, which is harmless once all are recorded. The division
    // rounds down: of 10 frames, rank 50 picks index 5 and rank 95 index 9. With at least one
    // frame and a rank below 100, the index stays inside the list.
    const auto percentile = [&](clockid_t clock, int rank) {
        std::ranges::sort(times[clock]);
        return Rounded(static_cast<float>(times[clock][frames * rank / 100]));
    };
    Answer({{"median_ms", percentile(CLOCK_MONOTONIC, 50)},
            {"p95_ms", percentile(CLOCK_MONOTONIC, 95)},
            {"cpu_ms", percentile(CLOCK_PROCESS_CPUTIME_ID, 50)},
            {"main_thread_ms", percentile(CLOCK_THREAD_CPUTIME_ID, 50)},
            {"triangles", Graphics::TriangleCount()}});
}

/// `scene NAME` waits out the fade, which `scene == NAME` does not.
Check SceneIs(Arguments& words) {
    const bool atOnce = words.Take("==");
    const std::string name = words.Word();
    // The test runs after this function has returned, so it holds copies of the name and the flag.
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
