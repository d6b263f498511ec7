/*
 * Looks up a car's name by id: 7 gives the key "ui.car.7".
 */
#include "garage/menu/CarNames.h"

#include <fmt/format.h>

#include "framework/localization/mv_Localization.h"

namespace garage {

std::string CarName(int carId) {
    return mv_Localization::GetLocalizedText(fmt::format("ui.car.{}", carId));
}

}  // namespace garage
