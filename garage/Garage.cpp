/*
 * Holds the owned cars and the current car's id in one shared state, backed by two keys of the
 * player's store. Public methods reach it through Loaded, which reads the store on first use and
 * repairs what it finds, so at least one car is owned afterwards. AddCar and
 * ApplyCustomizeSettings rewrite the whole car list, while SelectCar writes just the id.
 */
#include "garage/Garage.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "vehicle/catalogue/CarStorageNew.h"

namespace {

struct GarageState {
    bool loaded = false;
    std::vector<CarDataNew::Car> cars;
    int currentCarId = Garage::DEFAULT_CAR_ID;
};

engine::Static<GarageState> state;

// An empty catalogue (content missing) cannot judge ids, so it accepts them all.
bool InCatalogue(int carId) {
    const auto& catalogue = CarDataNew::CarStorageNew::Instance();
    return catalogue.CarList().empty() || catalogue.Has(carId);
}

// Records are joined by ';' with none at the end, so cars A and B are stored as "A;B". A
// serialized car must therefore not contain ';' itself, or ReadCars would split it.
void Save() {
    std::string text;
    for (const auto& car : state->cars) {
        if (!text.empty()) text += ';';
        text += car.Serialize();
    }
    engine::PlayerPrefs::SetString(Garage::CARS, text);
}

// Keeps every record that reads, drops only those that do not, and always
// leaves the player a car to drive.
void ReadCars(std::string_view text) {
    size_t start = 0;
    // With "A;B" the pieces start at 0 and 2, and start then becomes 4, past the length of 3,
    // which ends the loop. Because of <=, an empty text or a trailing ';' still yields one empty
    // piece, which goes to Deserialize like the others.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        if (auto car = CarDataNew::Car::Deserialize(piece)) {
            state->cars.push_back(*car);
        } else {
            engine::LogWarning("[Garage::Load] Skipped an unreadable car record \"{}\"", piece);
        }
        start = end + 1;
    }
}

// Returns the earliest acquired car that the catalogue accepts, or -1, which Load reads as "none".
int FirstDrivableCar() {
    for (const auto& car : state->cars)
        if (InCatalogue(car.id)) return car.id;
    return -1;
}

void Load() {
    // A first run writes the default car to the store and then reads it back, so new and returning
    // players take the same path.
    if (!engine::PlayerPrefs::HasKey(Garage::CARS)) {
        engine::PlayerPrefs::SetString(Garage::CARS,
                                       CarDataNew::Car(Garage::DEFAULT_CAR_ID).Serialize());
        engine::PlayerPrefs::SetInt(Garage::CURRENT_CAR, Garage::DEFAULT_CAR_ID);
    }
    ReadCars(engine::PlayerPrefs::GetString(Garage::CARS));
    if (FirstDrivableCar() < 0) {
        engine::LogWarning("[Garage::Load] No drivable car owned; giving car {}",
                           Garage::DEFAULT_CAR_ID);
        state->cars.emplace_back(Garage::DEFAULT_CAR_ID);
        Save();
    }
    int current = engine::PlayerPrefs::GetInt(Garage::CURRENT_CAR, Garage::DEFAULT_CAR_ID);
    // For example, a stored id of 5 when only car 3 is owned falls back to 3, and the store is
    // corrected too.
    if (!Garage::IsHaveCar(current) || !InCatalogue(current)) {
        int fallback = FirstDrivableCar();
        engine::LogWarning("[Garage::Load] Current car {} is not a drivable owned car; using {}",
                           current, fallback);
        current = fallback;
        engine::PlayerPrefs::SetInt(Garage::CURRENT_CAR, current);
    }
    state->currentCarId = current;
}

GarageState& Loaded() {
    if (!state->loaded) {
        // The flag is set before Load runs because Load calls IsHaveCar, which comes back here;
        // set afterwards, the two would recurse without end.
        state->loaded = true;
        Load();
    }
    return *state;
}

// AddCar does not refuse duplicates, so an id may occur twice; the first record wins. An id that
// is not owned, which SelectCar accepts, falls through to the first car.
CarDataNew::Car& CurrentRecord() {
    auto& garage = Loaded();
    for (auto& car : garage.cars)
        if (car.id == garage.currentCarId) return car;
    return garage.cars.front();  // never empty after loading
}

}  // namespace

int Garage::CurrentCarId() {
    return Loaded().currentCarId;
}

void Garage::AddCar(int carId) {
    Loaded().cars.emplace_back(carId);
    Save();
}

void Garage::SelectCar(int carId) {
    Loaded().currentCarId = carId;
    engine::PlayerPrefs::SetInt(CURRENT_CAR, carId);
}

bool Garage::IsHaveCar(int carId) {
    for (const auto& car : Loaded().cars)
        if (car.id == carId) return true;
    return false;
}

CarDataNew::CustomizeSettings& Garage::GetCurrentCustomizeSettings() {
    // The reference points into the car vector. AddCar may reallocate that vector and Forget
    // empties it, so fetch the reference again after either.
    return CurrentRecord().customizeSettings;
}

void Garage::ApplyCustomizeSettings(const CarDataNew::CustomizeSettings& settings) {
    CurrentRecord().customizeSettings.Apply(settings);
    Save();
}

const std::vector<CarDataNew::Car>& Garage::Cars() {
    return Loaded().cars;
}

void Garage::Forget() {
    *state = GarageState{};
}
