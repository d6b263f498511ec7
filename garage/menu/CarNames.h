#pragma once
// The name the menus show for a car of the catalogue, in the current
// language ("ui.car.{id}").

#include <string>

namespace garage {

std::string CarName(int carId);

}  // namespace garage
