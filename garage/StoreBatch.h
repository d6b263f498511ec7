#pragma once
// Groups the store writes of one purchase or claim (the charge and the goods)
// so that a process killed in the middle leaves both or neither. The writes
// are committed when the batch ends; with no store file there is nothing to
// group.

#include <optional>

#include "engine/platform/PlayerPrefs.h"

namespace garage {

class StoreBatch {
public:
    StoreBatch() {
        if (engine::Prefs* store = engine::PlayerPrefs::Store()) batch_.emplace(*store);
    }
    ~StoreBatch() {
        if (batch_) batch_->Commit();
    }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    std::optional<engine::Prefs::Batch> batch_;
};

}  // namespace garage
