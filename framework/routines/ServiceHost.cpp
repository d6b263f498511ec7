/*
 * Marks its object to survive scene loads, then initialises the listed services in order, skipping
 * empty handles.
 */
#include "framework/routines/ServiceHost.h"

#include "engine/core/World.h"

void ServiceHost::Start() {
    GetWorld().DontDestroyOnLoad(&GetObject());
    for (auto& item : initializableItems)
        if (item) item->Init();
}
