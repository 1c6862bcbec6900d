/*
 * Reads a shader asset line by line and sorts it into passes, each with its own vertex source,
 * fragment source and draw state. Lines that start with @ steer the reader; the rest are appended
 * to the source of the current stage, or of both. Up to the first @pass everything goes to
 * `shared`, which every @pass then copies. An included asset runs through the same reader, so a
 * stage or pass begun in it stays in force after it.
 */
#include "platform/render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

// Stops an asset that includes itself: the ninth include inside one another is refused, and the
// reading fails.
constexpr int kMaxIncludeDepth = 8;

/// Cuts off, and gives, what stands before the first `separator`.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Takes the separator away too: "@depth off" gives "@depth" and leaves "off". Without a
    // separator the head is the whole text, and the minimum keeps the cut within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

class ShaderReader {
public:
    void Read(const Resource& file, int includeDepth) {
        std::string_view text = AsText(file.bytes);
        for (int number = 1; !text.empty(); ++number) {
            std::string_view line = TakeUpTo(text, '\n');
            if (!line.starts_with('@')) {
                AddSource(line);
                continue;
            }
            const std::string_view directive = TakeUpTo(line, ' ');
            if (Obey(directive, line, includeDepth)) continue;
            throw DataError(fmt::format("{}:{}: cannot follow \"{} {}\"", file.FileName(), number, directive, line));
        }
    }

    // Without a @pass the shared lines are themselves the only pass, so there is at least one.
    [[nodiscard]] std::vector<ShaderPass> Passes() const { return passes.empty() ? std::vector{shared} : passes; }

    int queue = Shader::kOpaqueQueue;
    int smallPass = 0;

private:
    enum class Stage { Both, Vertex, Fragment };

    ShaderPass& Current() { return passes.empty() ? shared : passes.back(); }

    void AddSource(std::string_view line) {
        if (stage != Stage::Fragment) Current().vertexSource.append(line) += '\n';
        if (stage != Stage::Vertex) Current().fragmentSource.append(line) += '\n';
    }

    bool Obey(std::string_view directive, std::string_view value, int includeDepth) {
        if (directive == "@include") return Include(value, includeDepth + 1);
        if (directive == "@queue")
            return std::from_chars(value.data(), value.data() + value.size(), queue).ec == std::errc();
        if (directive == "@blend") return ReadBlend(value, Current().blend);
        if (directive == "@depth") return ReadSwitch(value, Current().depthTest);
        if (directive == "@depthwrite") return ReadSwitch(value, Current().depthWrite);
        if (directive == "@cull") return ReadSwitch(value, Current().cullBack);
        if (directive == "@bits") return ReadSwitch(value, Current().writesBits);
        if (directive == "@small") return MarkSmallPass(value);
        // A copy, so later lines change this pass alone; the next @pass starts from `shared`
        // again, not from this one.
        if (directive == "@pass") passes.push_back(shared);
        // An unknown directive gets Stage::Both here as well; the line below tells it from @both
        // and reports failure.
        stage = directive == "@vertex" ? Stage::Vertex : directive == "@fragment" ? Stage::Fragment : Stage::Both;
        return directive == "@pass" || directive == "@both" || stage != Stage::Both;
    }

    bool Include(std::string_view path, int includeDepth) {
        const Resource* file = Resources::Find(path);
        if (!file || includeDepth > kMaxIncludeDepth) return false;
        Read(*file, includeDepth);
        return true;
    }

    bool MarkSmallPass(std::string_view value) {
        // The pass begun last: 1 after two @pass lines, and -1, which is refused, before the
        // first.
        smallPass = static_cast<int>(passes.size()) - 1;
        return value.empty() && smallPass >= 0;
    }

    static bool ReadSwitch(std::string_view text, bool& value) {
        value = text == "on";
        return value || text == "off";
    }

    static bool ReadBlend(std::string_view text, Blend& blend) {
        constexpr std::string_view kNames[] = {"off", "alpha", "premultiplied", "max"};
        // The place in the list becomes the enum's value, so both must keep the same order: "max"
        // is at 3, as is Blend::Max.
        const auto* found = std::ranges::find(kNames, text);
        if (found == std::end(kNames)) return false;
        blend = static_cast<Blend>(found - kNames);
        return true;
    }

    ShaderPass shared;
    std::vector<ShaderPass> passes;
    Stage stage = Stage::Both;
};

}  // namespace

std::shared_ptr<Shader> Shader::Decode(const Resource& resource) {
    if (resource.kind != "shader") throw DataError(resource.FileName() + ": not a shader");
    ShaderReader reader;
    reader.Read(resource, 0);
    auto shader = std::make_shared<Shader>();
    shader->name = resource.path;
    shader->queue = reader.queue;
    shader->smallPass = reader.smallPass;
    shader->passes = reader.Passes();
    return shader;
}

}  // namespace kv
