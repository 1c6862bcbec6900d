#pragma once

#include <string>
#include <vector>

namespace kv {

class Fields;

struct CareerCar {
    std::string name;   ///< Of its template, its file and its preference.
    std::string title;  ///< What the player reads.

    void Describe(Fields& fields);
};

namespace Garage {

/// From the asset "Career/Garage". The first is owned from the start.
[[nodiscard]] std::vector<CareerCar> Cars();

}  // namespace Garage

}  // namespace kv
