#pragma once
// The start-up object that outlives every scene load and initialises the
// long-lived services on its list once, before the first frame, in list order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

/// A service the host starts: notifications, analytics, advertising.
class Initializable : public engine::Component {
public:
    virtual void Init() = 0;
};

class ServiceHost : public engine::Component {
public:
    std::vector<engine::Handle<Initializable>> initializableItems;

    void Fields(engine::FieldList& field) override {
        field("initializableItems", initializableItems);
    }
    void Start() override;
};
