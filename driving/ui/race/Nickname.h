#pragma once
// The label over a bot car: its place in the race and a random name. Close
// by both show, farther only the place, far away nothing. Made from the
// "GUI/NickName" template on the race HUD's canvas, it follows its car.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

class Nickname : public engine::Component {
public:
    static constexpr float SMALL_DISTANCE = 2500.0f;    // square metres (50 m)
    static constexpr float MIDDLE_DISTANCE = 40000.0f;  // square metres (200 m)
    static constexpr float kHeightMetres = 2.2f;        // over the car's origin

    engine::Handle<engine::ui::Text> _nick, _place;

    static const std::vector<std::string>& Nicknames();
    /// A label from the template, on the HUD canvas, over `car`; null when
    /// the template or a canvas is missing.
    static Nickname* Create(const std::string& templatePath, engine::Object& car);

    void Fields(engine::FieldList& field) override;
    void UpdateNick(int index, float sqrDistance);
    void SetTarget(engine::Object* car) { target_ = car; }
    const std::string& Name() const { return name_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Object> target_;
    std::string name_;
};
