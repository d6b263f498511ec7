/*
 * Switches a signal head by a status string, setting all four parts on each call so that nothing
 * stays lit from the last status; the red lamp and the stop obstacle share one flag, and a part
 * neither set nor found is skipped.
 */
#include "driving/traffic/TrafficLight.h"

namespace {
void Show(engine::Handle<engine::Object>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void TrafficLight::Awake() {
    engine::Object& self = GetObject();
    if (!Green) Green = engine::Handle<engine::Object>(self.Find("Green"));
    if (!Yellow) Yellow = engine::Handle<engine::Object>(self.Find("Yellow"));
    if (!Red) Red = engine::Handle<engine::Object>(self.Find("Red"));
    if (!StopCollider) StopCollider = engine::Handle<engine::Object>(self.Find("Stop"));
}

void TrafficLight::SetStatus(std::string_view status) {
    const bool red = status == "1" || status == "4";
    Show(Red, red);
    Show(StopCollider, red);
    Show(Yellow, status == "2");
    Show(Green, status == "3");
}
