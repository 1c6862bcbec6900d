#pragma once

namespace kv {

/// A terrain cell, or a count of cells. Its y runs along world z.
struct iVector2 {
    int x = 0;
    int y = 0;

    bool operator==(const iVector2&) const = default;
};

}  // namespace kv
