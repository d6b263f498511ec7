#pragma once
// Components that scenes carry as markers and that do nothing at run time:
// the tracking-permission placeholder and the web helper.

#include "engine/core/Component.h"

class AttPermissionRequest : public engine::Component {};

class WebGLHelper : public engine::Component {};
