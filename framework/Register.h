#pragma once
// Registers every component and data asset type of the framework by the name
// content files use. The app calls it once at start-up.

void RegisterFrameworkTypes();
