#pragma once
// Handling levels for tuning a car's steering and drift by hand: a steer limit
// and a drift resistance curve per level. A designer's data asset; the game
// itself reads none of it.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"

class CarHandling : public engine::Asset {
public:
    struct HandlingLevel {
        engine::Curve _steerLimit;
        engine::Curve _driftResistance;

        const engine::Curve& SteerLimit() const { return _steerLimit; }
        const engine::Curve& DriftResistance() const { return _driftResistance; }

        void Fields(engine::FieldList& field) {
            field("_steerLimit", _steerLimit);
            field("_driftResistance", _driftResistance);
        }
    };

    std::vector<HandlingLevel> _handlingLevels;

    const std::vector<HandlingLevel>& HandlingLevels() const { return _handlingLevels; }

    void Fields(engine::FieldList& field) override { field("_handlingLevels", _handlingLevels); }
};
