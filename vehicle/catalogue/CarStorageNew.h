#pragma once
// The car catalogue: every car of the game, in catalogue order and by id.
// Loaded from "Cars/CarStorageNew" on first use and kept for the whole run.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "vehicle/catalogue/CarData.h"

namespace CarDataNew {

class CarStorageNew : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "Cars/CarStorageNew";

    /// The catalogue; an empty one, with the reason logged, when it cannot be loaded.
    static CarStorageNew& Instance();

    const std::vector<CarData>& CarList() const { return _cars; }
    std::map<int, CarData*>& CarDictionary() { return _dictionary; }

    /// The record of a car id, or null when the catalogue has no such car.
    const CarData* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }

    /// The record of the garage's current car. A current id the catalogue
    /// lacks falls back to the starting car, then to the first car; null only
    /// for an empty catalogue.
    const CarData* CurrentCarData() const;

    /// Sorts by sequence number (stable) and rebuilds the id map; a repeated
    /// id keeps its first record.
    void FillInDictionary();

    void Fields(engine::FieldList& field) override { field("Cars", _cars); }
    void OnLoaded() override { FillInDictionary(); }

    /// Replaces the held catalogue (tests, tools); null forgets it.

private:
    std::vector<CarData> _cars;
    std::map<int, CarData*> _dictionary;
};

}  // namespace CarDataNew
