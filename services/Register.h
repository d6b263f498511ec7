#pragma once
// Registers the services' components and data assets by the names that
// content files use.

namespace services {

void RegisterServiceTypes();

}  // namespace services

using services::RegisterServiceTypes;
