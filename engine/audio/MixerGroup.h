#pragma once
// A channel of the mixer ("Master", "Music", "Sounds"): a volume in decibels
// that applies to every source routed to it and to its child groups.

#include <string>

#include "engine/audio/Decibels.h"

namespace engine {

class MixerGroup {
public:
    MixerGroup(std::string name, MixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& Name() const { return name_; }
    MixerGroup* Parent() const { return parent_; }

    /// 0 dB leaves the sound as it is; -80 dB or less is silence.
    void SetVolumeDb(float db) { volumeDb_ = db; }
    float VolumeDb() const { return volumeDb_; }

    /// Linear gain of this group and every group above it.
    float Gain() const {
        const float own = DecibelsToGain(volumeDb_);
        return parent_ ? own * parent_->Gain() : own;
    }

private:
    std::string name_;
    MixerGroup* parent_;
    float volumeDb_ = 0;
};

}  // namespace engine
