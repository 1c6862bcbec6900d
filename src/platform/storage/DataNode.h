#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

/// Something authored is wrong. The message names the file and the place.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class DataDocument;

/// A value in an authored JSON document, valid while the document lives. Asking for the wrong kind throws DataError.
class DataNode {
public:
    DataNode(const DataDocument& document, const nlohmann::ordered_json& value) : document(&document), value(&value) {}

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsObject() const;

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] float AsFloat() const;
    [[nodiscard]] const std::string& AsString() const;

    /// The number of items or members.
    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] DataNode Item(std::size_t index) const;
    [[nodiscard]] std::vector<DataNode> Items() const;
    [[nodiscard]] std::optional<DataNode> Find(std::string_view key) const;
    [[nodiscard]] DataNode Member(std::string_view key) const;
    /// In the order they were written.
    [[nodiscard]] std::vector<std::pair<std::string_view, DataNode>> Members() const;

    /// Throws a DataError that says where this value stands.
    [[noreturn]] void Fail(std::string_view reason) const;

    [[nodiscard]] const nlohmann::ordered_json& Json() const { return *value; }

private:
    const DataDocument* document;
    const nlohmann::ordered_json* value;
};

struct Resource;

/// A parsed JSON file; comments are allowed. Also a resource type, for data that is read by hand.
class DataDocument {
public:
    /// Throws DataError when `text` is no JSON.
    DataDocument(std::string file, std::string_view text);
    DataDocument(std::string file, std::unique_ptr<nlohmann::ordered_json> root);
    ~DataDocument();

    [[nodiscard]] static std::shared_ptr<DataDocument> Decode(const Resource& resource);

    [[nodiscard]] DataNode Root() const { return {*this, *root}; }
    [[nodiscard]] const std::string& File() const { return file; }

private:
    std::string file;
    std::unique_ptr<nlohmann::ordered_json> root;
};

}  // namespace kv
