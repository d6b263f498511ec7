/*
 * Switches between sets of objects by index, and finds the component of an object that can do such
 * switching.
 */
#include "framework/windows/ObjectsChanger.h"

#include "engine/core/Object.h"

void ObjectsChanger::Change(int index) {
    // Switching off comes first, so an object listed in several states ends up on if the chosen
    // state has it.
    for (size_t i = 0; i < _statesData.size(); ++i)
        if (static_cast<int>(i) != index)
            for (auto& object : _statesData[i].Objects)
                if (object) object->SetActive(false);
    if (index < 0 || index >= static_cast<int>(_statesData.size())) return;
    for (auto& object : _statesData[index].Objects)
        if (object) object->SetActive(true);
}

IChanger* FindChanger(const engine::Object& object) {
    for (const auto& component : object.Components())
        if (auto* changer = dynamic_cast<IChanger*>(component.get())) return changer;
    return nullptr;
}
