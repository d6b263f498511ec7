/*
 * Exercises the object pool with one prefab, three sleeping instances and a lifetime of ten
 * seconds. An instance leaves the sleeping list when taken, waits in a queue or, without a
 * lifetime, among the endless ones, and comes back by expiring or by being pushed back. The pools
 * are static and keyed by prefab name, so the tests reach the same state through
 * GameObjectPool::Pool() that the component in the scene filled.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/Clock.h"
#include "framework/pool/GameObjectPool.h"

namespace {

using namespace framework_test;

class PoolTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Lifetimes run on wall time, so the clock starts at a fixed moment before the pool is
        // loaded.
        engine::Clock::StartAt(std::chrono::system_clock::from_time_t(1'800'000'000));
        Write("Traffic/Car.json", R"({"object": {"name": "Car", "children": [{"name": "Body"}]}})");
        Write("scenes/Pooled.json", R"({"objects": [{"name": "Pool", "components": [
            {"type": "GameObjectPool", "PoolablePrefabs":
                [{"prefabName": "Traffic/Car", "timeToLive": 10, "prewarmCount": 3}]}]}]})");
        engine::SceneManager::LoadScene("Pooled");
        // The scene is in place only after a frame, so the search for the pool has to follow it.
        Frame();
        pool = world->FindObjectOfType<GameObjectPool>();
        ASSERT_NE(pool, nullptr);
    }
    // Gives a reference to the live entry, so a test can change its settings; at() throws if the
    // name has no pool.
    GameObjectPool::PoolablePrefab& Cars() { return GameObjectPool::Pool().at("Traffic/Car"); }

    GameObjectPool* pool = nullptr;
};

TEST_F(PoolTest, PrewarmedInstancesSleepUnderThePoolAndAWarmPoolMakesNone) {
    ASSERT_EQ(Cars().sleepingGameObjects.size(), 3u);
    for (engine::Object* child : pool->GetObject().Children()) {
        EXPECT_EQ(child->name, "Traffic/Car");
        EXPECT_FALSE(child->ActiveSelf());
    }
    // Read after prewarming, so that only instances made by the rounds below would raise it.
    const int64_t made = GameObjectPool::InstancesMade();
    for (int round = 0; round < 5; ++round) {
        std::vector<engine::Object*> taken;
        for (int i = 0; i < 3; ++i)
            taken.push_back(GameObjectPool::GetObjectFromPool("Traffic/Car", {1, 2, 3}));
        for (engine::Object* car : taken) {
            // Each instance is spoiled before its return, with a new scale and no parent, to give
            // the checks at the end something to find.
            car->transform.localScale = glm::vec3(4);
            car->SetParent(nullptr);
            GameObjectPool::PushBackGameObject(car);
        }
        // The frame lets the pushed-back instances fall asleep again before the next round takes
        // three more.
        Frame();
    }
    EXPECT_EQ(GameObjectPool::InstancesMade(), made) << "a warm pool makes no new objects";

    // Back clean: asleep, under the pool, at unit scale.
    ASSERT_EQ(Cars().sleepingGameObjects.size(), 3u);
    for (const auto& item : Cars().sleepingGameObjects) {
        EXPECT_FALSE(item.gameObject->ActiveSelf());
        EXPECT_EQ(item.gameObject->Parent(), &pool->GetObject());
        EXPECT_EQ(item.gameObject->transform.localScale, glm::vec3(1));
    }
}

TEST_F(PoolTest, AFourthInstanceIsMadeWithAWarning) {
    for (int i = 0; i < 3; ++i)
        GameObjectPool::GetObjectFromPool("Traffic/Car");
    // Capture starts after the three prewarmed instances are taken, so the warning can only belong
    // to the fourth.
    engine::LogCapture log;
    engine::Object* fourth = GameObjectPool::GetObjectFromPool("Traffic/Car");
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->ActiveSelf());
    EXPECT_TRUE(log.Contains("Object with name Traffic/Car is not enough"));
}

TEST_F(PoolTest, InstancesExpireOnTimeInQueueOrderEvenWhilePaused) {
    engine::Time::timeScale = 0;  // the lifetime is wall time
    // The last argument is a lifetime of 2 s that replaces the prefab's 10. The checks fall at 1.9
    // s and 2.1 s, either side of it.
    engine::Object* shortLived = GameObjectPool::GetObjectFromPool("Traffic/Car", {}, {}, 2);
    Run(1.9f);
    EXPECT_TRUE(shortLived->ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(shortLived->ActiveSelf()) << "back about 2 s later";

    engine::Object* first = GameObjectPool::GetObjectFromPool("Traffic/Car", {}, {}, 10);
    // This one is due after 1 s but queued behind one due after 10. At 5 s it is still out, and at
    // 10.1 s both have gone back.
    engine::Object* second = GameObjectPool::GetObjectFromPool("Traffic/Car", {}, {}, 1);
    Run(5);
    EXPECT_TRUE(second->ActiveSelf()) << "waits behind the head of the queue";
    Run(5.1f);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(PoolTest, EndlessInstancesReturnAtOnceWhenPushedBack) {
    // Zero means no lifetime: the instance goes on the endless list and outlasts the 30 s below,
    // three times the usual lifetime.
    Cars().timeToLive = 0;
    engine::Object* car = GameObjectPool::GetObjectFromPool("Traffic/Car");
    ASSERT_EQ(Cars().endlessGameObjects.size(), 1u);
    Run(30);
    EXPECT_TRUE(car->ActiveSelf());
    GameObjectPool::PushBackGameObject(car);
    // Checked with no frame in between, as an endless instance must fall asleep within the call
    // itself.
    EXPECT_FALSE(car->ActiveSelf());
    EXPECT_TRUE(Cars().endlessGameObjects.empty());
    EXPECT_EQ(Cars().sleepingGameObjects.size(), 3u);
}

TEST_F(PoolTest, UnknownNamesGetAPoolAndMissingTemplatesGiveNothing) {
    Write("Props/Cone.json", R"({"object": {"name": "Cone"}})");
    engine::LogCapture log;
    // No pool in the scene lists this name, but its template exists, so a pool is made on the spot
    // and the event logged.
    engine::Object* cone = GameObjectPool::GetObjectFromPool("Props/Cone");
    ASSERT_NE(cone, nullptr);
    EXPECT_TRUE(log.Contains("Object with name Props/Cone not present in dictionary"));
    // With no template to copy, the caller gets null and has to check for it.
    EXPECT_EQ(GameObjectPool::GetObjectFromPool("Props/None"), nullptr);
    EXPECT_TRUE(log.Contains("Object with name Props/None is null"));
}

}  // namespace
