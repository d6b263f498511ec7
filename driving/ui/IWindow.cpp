/*
 * Reads the Return key from the running engine, answering false where no runtime exists.
 */
#include "driving/ui/IWindow.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace CheckPoints::GUI {

bool ReturnHeld() {
    return engine::Runtime::Exists() &&
           engine::Runtime::Get().GetInput().GetKey(engine::Key::Return);
}

}  // namespace CheckPoints::GUI
