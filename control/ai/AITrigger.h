#pragma once
// A trigger volume along a bot route that may switch a bot's boost on for as
// long as the bot stays in it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Tovr {

class AITrigger : public engine::Component {
public:
    float BoostProbability = 0.0f;  // 0..1

    void Fields(engine::FieldList& field) override { field("BoostProbability", BoostProbability); }

    bool Boost() const { return BoostProbability > 0.0f; }
};

}  // namespace Tovr
