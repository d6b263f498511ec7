#pragma once
// The state-switching contract that tab bars drive, and its simplest form:
// one set of objects per state, exactly one set active.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

class IChanger {
public:
    virtual ~IChanger() = default;
    virtual void Change(int index) = 0;
    virtual void Change(bool active) = 0;
    virtual void Change(int index, const std::vector<int>& exclude) = 0;
    virtual void ChangeOverTime(int index, float duration) = 0;
};

class ObjectsChanger : public engine::Component, public IChanger {
public:
    struct ObjectsData {
        std::vector<engine::Handle<engine::Object>> Objects;
        void Fields(engine::FieldList& field) { field("Objects", Objects); }
    };

    std::vector<ObjectsData> _statesData;

    void Fields(engine::FieldList& field) override { field("_statesData", _statesData); }

    /// Every other state's objects off, in list order, then this state's on;
    /// an index outside the list leaves all off.
    void Change(int index) override;
    /// State 1 for true, 0 for false.
    void Change(bool active) override { Change(active ? 1 : 0); }
    void Change(int index, const std::vector<int>&) override { Change(index); }
    void ChangeOverTime(int index, float) override { Change(index); }
};

/// The first changer on an object, or null.
IChanger* FindChanger(const engine::Object& object);
