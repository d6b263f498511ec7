/*
 * Loads the catalogue on the first Instance call and answers id lookups through a map whose values
 * point into the car vector. Those pointers hold only while the vector is neither reordered nor
 * resized, so FillInDictionary must follow every change to it.
 */
#include "vehicle/catalogue/CarStorageNew.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "garage/Garage.h"

namespace CarDataNew {
namespace {

engine::Static<std::shared_ptr<CarStorageNew>> held;

}  // namespace

CarStorageNew& CarStorageNew::Instance() {
    if (!*held) {
        auto loaded = engine::Resources::Load<CarStorageNew>(kResourcePath);
        if (!loaded) {
            engine::LogError("[CarStorageNew::Instance] No catalogue at {}", kResourcePath);
            // The empty catalogue is held as well, so a failed load is logged once and not
            // repeated by later calls.
            loaded = std::make_shared<CarStorageNew>();
        }
        *held = loaded;
    }
    return **held;
}

void CarStorageNew::FillInDictionary() {
    std::stable_sort(_cars.begin(), _cars.end(), [](const CarData& a, const CarData& b) {
        return a.General.SequenceNumber < b.General.SequenceNumber;
    });
    // Sorting moves records between slots, so pointers taken earlier could name other cars; the
    // map is filled only afterwards.
    _dictionary.clear();
    for (auto& car : _cars) {
        if (!_dictionary.emplace(car.Id, &car).second)
            engine::LogError("[CarStorageNew::FillInDictionary] Car id {} is listed twice", car.Id);
    }
}

const CarData* CarStorageNew::Find(int id) const {
    auto it = _dictionary.find(id);
    return it == _dictionary.end() ? nullptr : it->second;
}

const CarData* CarStorageNew::CurrentCarData() const {
    if (const CarData* current = Find(Garage::CurrentCarId())) return current;
    if (const CarData* start = Find(Garage::DEFAULT_CAR_ID)) return start;
    return _cars.empty() ? nullptr : &_cars.front();
}

}  // namespace CarDataNew
