#pragma once
// One car of the catalogue: what it costs, how the menus rate it, where the
// chase camera starts, and the price and tuning factors of each upgrade level.

#include <vector>

#include "engine/core/Fields.h"
#include "vehicle/catalogue/CurrencyType.h"

namespace CarDataNew {

/// Base values of the three stat scales.
struct Rate {
    float Acceleration = 0.0f;
    float Speed = 0.0f;
    float Handling = 0.0f;

    Rate() = default;
    Rate(float acceleration, float speed, float handling)
        : Acceleration(acceleration), Speed(speed), Handling(handling) {}
    void Fields(engine::FieldList& field) {
        field("Acceleration", Acceleration);
        field("Speed", Speed);
        field("Handling", Handling);
    }
};

/// Sale data: price, its currency, place in the catalogue order.
struct General {
    CarDataNew::Rate Rate;
    CurrencyType PriceType = CurrencyType::Soft;
    int SequenceNumber = 0;
    int Price = 0;
    bool IsEnabled = false;  // may be chosen in the carousel without being owned
    bool IsOffer = false;    // skipped by the carousel unless owned

    General() = default;
    General(CarDataNew::Rate rate, CurrencyType priceType, int sequenceNumber, int price,
            bool isEnabled, bool isOffer)
        : Rate(rate),
          PriceType(priceType),
          SequenceNumber(sequenceNumber),
          Price(price),
          IsEnabled(isEnabled),
          IsOffer(isOffer) {}
    void Fields(engine::FieldList& field) {
        field("Rate", Rate);
        field("PriceType", PriceType);
        field("SequenceNumber", SequenceNumber);
        field("Price", Price);
        field("IsEnabled", IsEnabled);
        field("IsOffer", IsOffer);
    }
};

/// Where the chase camera's view point starts for this car (car-local).
struct Camera {
    glm::vec3 StartPosition{0.0f, 2.0f, -5.0f};

    Camera() = default;
    Camera(float y, float z) : StartPosition(0.0f, y, z) {}
    void Fields(engine::FieldList& field) { field("StartPosition", StartPosition); }
};

namespace Upgrade {

/// The price of buying one upgrade level, and the level number it stores.
class General {
public:
    General() = default;
    General(CurrencyType priceType, int level, int price)
        : _priceType(priceType), _level(level), _price(price) {}
    CurrencyType PriceType() const { return _priceType; }
    int Level() const { return _level; }
    int Price() const { return _price; }
    void Fields(engine::FieldList& field) {
        field("PriceType", _priceType);
        field("Level", _level);
        field("Price", _price);
    }

private:
    CurrencyType _priceType = CurrencyType::Soft;
    int _level = 0;
    int _price = 0;
};

/// One upgrade level: its price and the factors it applies to the car.
struct UpgradeLevel {
    Upgrade::General General;
    float Engine = 1.0f;
    float Transmission = 1.0f;
    float Suspension = 1.0f;
    float Tires = 1.0f;

    UpgradeLevel() = default;
    UpgradeLevel(Upgrade::General general, float engine, float transmission, float suspension,
                 float tires)
        : General(general),
          Engine(engine),
          Transmission(transmission),
          Suspension(suspension),
          Tires(tires) {}
    void Fields(engine::FieldList& field) {
        field("General", General);
        field("Engine", Engine);
        field("Transmission", Transmission);
        field("Suspension", Suspension);
        field("Tires", Tires);
    }
};

}  // namespace Upgrade

/// A catalogue record. UpgradeLevels[0] is the stock car; the highest level is
/// the count minus one.
struct CarData {
    CarDataNew::General General;
    CarDataNew::Camera Camera;
    std::vector<Upgrade::UpgradeLevel> UpgradeLevels;
    int Id = 0;

    CarData() = default;
    CarData(CarDataNew::General general, int id) : General(general), Id(id) {}
    CarData(CarDataNew::Camera camera, int id) : Camera(camera), Id(id) {}
    CarData(std::vector<Upgrade::UpgradeLevel> levels, int id)
        : UpgradeLevels(std::move(levels)), Id(id) {}

    int MaxLevel() const { return UpgradeLevels.empty() ? 0 : int(UpgradeLevels.size()) - 1; }

    void Fields(engine::FieldList& field) {
        field("Id", Id);
        field("General", General);
        field("Camera", Camera);
        field("UpgradeLevels", UpgradeLevels);
    }
};

}  // namespace CarDataNew
