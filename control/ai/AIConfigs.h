#pragma once
// Tuning of the AI drivers, as records held by data assets: the base record
// every driver reads, and the race, drift and pursuit additions. Speeds are
// metres per second (compared with the car's CurrentSpeed), distances metres,
// angles degrees, times seconds.

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace Tovr {

struct BaseAIConfig {
    float MaxSpeed = 80.0f;
    float MinSpeed = 6.0f;
    float SetSteerAngleMultiplayer = 2.0f;  // steering = angle / largest steer angle * this
    float OffsetToTargetPoint = 5.0f;       // metres of route ahead of the progress point
    float SpeedFactorToTargetPoint = 0.5f;  // extra look-ahead per m/s
    float OffsetTurnPrediction = 11.0f;
    float SpeedFactorToTurnPrediction = 0.6f;
    float LookAngleSppedFactor = 30.0f;       // bend, degrees, that brings the speed to MinSpeed
    float ReverceWaitTime = 2.0f;             // stuck this long before reversing
    float ReverceTime = 2.0f;                 // a reversal lasts this long
    float BetweenReverceTimeForReset = 6.0f;  // stuck again this soon: back to the road

    void Fields(engine::FieldList& field) {
        field("MaxSpeed", MaxSpeed);
        field("MinSpeed", MinSpeed);
        field("SetSteerAngleMultiplayer", SetSteerAngleMultiplayer);
        field("OffsetToTargetPoint", OffsetToTargetPoint);
        field("SpeedFactorToTargetPoint", SpeedFactorToTargetPoint);
        field("OffsetTurnPrediction", OffsetTurnPrediction);
        field("SpeedFactorToTurnPrediction", SpeedFactorToTurnPrediction);
        field("LookAngleSppedFactor", LookAngleSppedFactor);
        field("ReverceWaitTime", ReverceWaitTime);
        field("ReverceTime", ReverceTime);
        field("BetweenReverceTimeForReset", BetweenReverceTimeForReset);
    }
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;  // 1 ignores a car ahead, 0 takes on its speed when close
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    uint32_t ObstacleHitMask = 1u << 8;
    float ChangeHorizontalOffsetSpeed = 3.0f;  // metres per second
    float OffsetForMainHitPoints = 0.7f;
    float OffsetForMainHitDirections = 0.8f;
    float OffsetForAdditionalHitPoints = 1.2f;
    float MainHitDellayTime = 0.4f;
    float AdditionalHitDellayTime = 0.6f;

    void Fields(engine::FieldList& field) {
        field("Aggressiveness", Aggressiveness);
        field("ObstacleHitDistance", ObstacleHitDistance);
        field("HitPointHeight", HitPointHeight);
        field("ObstacleHitMask", ObstacleHitMask);
        field("ChangeHorizontalOffsetSpeed", ChangeHorizontalOffsetSpeed);
        field("OffsetForMainHitPoints", OffsetForMainHitPoints);
        field("OffsetForMainHitDirections", OffsetForMainHitDirections);
        field("OffsetForAdditionalHitPoints", OffsetForAdditionalHitPoints);
        field("MainHitDellayTime", MainHitDellayTime);
        field("AdditionalHitDellayTime", AdditionalHitDellayTime);
    }
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15.0f;
    float HitPointHeight = 0.5f;
    uint32_t ObstacleHitMask = 1u << 8;
    float HitDellayTime = 0.5f;

    void Fields(engine::FieldList& field) {
        field("ObstacleHitDistance", ObstacleHitDistance);
        field("HitPointHeight", HitPointHeight);
        field("ObstacleHitMask", ObstacleHitMask);
        field("HitDellayTime", HitDellayTime);
    }
};

struct PursuitAIConfig {
    uint32_t ObstacleHitMask = 179457;  // layers 0, 8, 10, 11, 12, 13, 15 and 17
    float HitPointHeight = 0.5f;
    float VisibilityArea = 150.0f;               // sight ray length
    float VisibilityAreaIgnoreObstacle = 30.0f;  // noticed this close without a sight ray
    float HitDellayTime = 5.0f;                  // seconds between sight rays

    void Fields(engine::FieldList& field) {
        field("ObstacleHitMask", ObstacleHitMask);
        field("HitPointHeight", HitPointHeight);
        field("VisibilityArea", VisibilityArea);
        field("VisibilityAreaIgnoreObstacle", VisibilityAreaIgnoreObstacle);
        field("HitDellayTime", HitDellayTime);
    }
};

namespace GameBalance {

class BaseAIConfigAsset : public engine::Asset {
public:
    BaseAIConfig AIConfig;
    void Fields(engine::FieldList& field) override { field("AIConfig", AIConfig); }
};

class RaceAIConfigAsset : public BaseAIConfigAsset {
public:
    Tovr::RaceAIConfig RaceAIConfig;
    void Fields(engine::FieldList& field) override {
        BaseAIConfigAsset::Fields(field);
        field("RaceAIConfig", RaceAIConfig);
    }
};

class DriftAIConfigAsset : public BaseAIConfigAsset {
public:
    Tovr::DriftAIConfig DriftAIConfig;
    void Fields(engine::FieldList& field) override {
        BaseAIConfigAsset::Fields(field);
        field("DriftAIConfig", DriftAIConfig);
    }
};

class PursuitAIConfigAsset : public BaseAIConfigAsset {
public:
    Tovr::PursuitAIConfig PursuitAIConfig;
    void Fields(engine::FieldList& field) override {
        BaseAIConfigAsset::Fields(field);
        field("PursuitAIConfig", PursuitAIConfig);
    }
};

}  // namespace GameBalance
}  // namespace Tovr
