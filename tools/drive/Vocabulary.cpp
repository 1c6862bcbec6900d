/*
 * Plays a script line through the handler registered for its first word, and shapes values for the
 * output.
 */
#include "drive/Vocabulary.h"

#include <cmath>
#include <iostream>

namespace kv::drive {

void PlayLine(Driver& driver, Arguments words) {
    if (words.IsEmpty()) return;
    const std::string name = words.Word();
    auto* play = Line::Find(name);
    if (!play) throw ScriptError("no line starts with \"" + name + '"');
    play(driver, words);
    // The handler took its words by reference, so Finish sees what it left over.
    words.Finish();
}

Json Rounded(float value) {
    constexpr double kSteps = 1000;
    return std::round(value * kSteps) / kSteps + 0.0;  // The sum turns -0 into 0.
}

Json Rounded(Vec3 value) {
    return {Rounded(value.x), Rounded(value.y), Rounded(value.z)};
}

void Answer(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced instead of throwing, and endl flushes each
    // answer at once.
    std::cout << value.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace kv::drive
