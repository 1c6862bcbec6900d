#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kv {

class Fields;
struct Resource;

/// The brick types as the build palette groups them, in the order it shows them.
struct BrickCategories {
    struct Type {
        std::string folder;
        std::string name;

        void Describe(Fields& fields);
    };
    struct Category {
        std::string name;  ///< One short word, fit for a caption.
        Type icon;         ///< The type whose picture stands for the category.
        int color = 0;     ///< The colour id that suits the category's pictures.
        std::vector<Type> types;

        void Describe(Fields& fields);
    };

    std::vector<Category> categories;

    [[nodiscard]] static std::shared_ptr<BrickCategories> Load();
    [[nodiscard]] static std::shared_ptr<BrickCategories> Decode(const Resource& resource);
    void Describe(Fields& fields);
};

}  // namespace kv
