#pragma once
// What build this is. The phone profile (`--phone`) is the phone build; any
// other run is the desktop build.

#include "framework/utilities/Device.h"

class DefineHelper {
public:
    enum class Environment { Android = 1, Ios = 2, Editor = 3, WebGl = 4, NotSupport = 5 };

    static Environment CurrentOs() {
        switch (Device::Platform()) {
            case DevicePlatform::Android:
                return Environment::Android;
            case DevicePlatform::Ios:
                return Environment::Ios;
            case DevicePlatform::Web:
                return Environment::WebGl;
            case DevicePlatform::Desktop:
                return Environment::NotSupport;
        }
        return Environment::NotSupport;
    }
    static bool IsMobile() { return Device::IsPhone(); }
    static constexpr bool IsDebug = false;
};
