#pragma once
// The interface kit's old event hub. The daily tasks listen to the round
// events; each raiser calls its event only when somebody listens.

#include <string>

#include "engine/core/Event.h"

class mv_EventHandler {
public:
    using RoundEnd = std::function<void()>;
    using WinRound = std::function<void()>;

    static engine::Event<float>& OnFall();
    static engine::Event<std::string, std::string, std::string, std::string, int, int>&
    onKillFeed();
    static engine::Event<int>& onPickUpItem();
    static engine::Event<>& OnRoundEnd();
    static engine::Event<>& OnWinRound();
    static engine::Event<>& OnSmallImpact();
    static engine::Event<>& onLocalPlayerDeath();
    static engine::Event<>& onLocalPlayerSpawn();
    static engine::Event<bool, bool, bool, bool, bool>& OnEffectChange();
    static engine::Event<>& onMatchStart();

    static void PickUpEvent(int amount);
    static void OnRoundEndEvent();
    static void OnWinRoundEvent();
    static void OnSmallImpactEvent();
    static void PlayerLocalDeathEvent();
    static void PlayerLocalSpawnEvent();
    static void PlayerLocalSpawnEvent(bool a, bool b, bool c, bool d, bool e);
    static void SetEffectChange(bool a, bool b, bool c, bool d, bool e);
    static void CallOnMatchStart();
};
