#pragma once
// Registers the garage's components and data assets by name, and adds the
// wallet and the garage to what test scripts can read and do.

void RegisterGarageTypes();
