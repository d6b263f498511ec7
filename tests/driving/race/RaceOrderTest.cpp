#include "driving/race/CarPositionCalculator.h"

#include "RaceFixture.h"
#include "driving/race/RaceData.h"

namespace {

using Race::RaceMember;

// Five members on a straight route of four points 50 m apart.
class RaceOrderTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        for (int i = 0; i < 4; ++i) {
            auto* point = Add<CheckPoints::RaceWayPoint>("P" + std::to_string(i));
            point->GetObject().transform.localPosition = {0, 0, 50.0f * float(i + 1)};
            data._points.push_back(point);
        }
        for (int id = 0; id < 5; ++id) {
            auto* member = Add<RaceMember>("Member" + std::to_string(id));
            member->Initialize(nullptr, id);
            members.push_back(member);
        }
    }
    // Member `id` at `z` metres, past `lastPoint`, finished `finishOrder`th (0: racing).
    void Put(int id, float z, int lastPoint, int finishOrder = 0, int lap = 0) {
        members[size_t(id)]->GetObject().transform.localPosition = {0, 0, z};
        members[size_t(id)]->lastPoint = lastPoint;
        members[size_t(id)]->finishOrder = finishOrder;
        members[size_t(id)]->lap = lap;
    }
    std::vector<int> Order() {
        Race::CarPositionCalculator calculator(
            std::vector<engine::Handle<RaceMember>>(members.begin(), members.end()), data);
        calculator.Update();
        std::vector<int> ids;
        for (auto& member : calculator.RaceMembers())
            ids.push_back(member->Id());
        return ids;
    }
    Race::RaceData data;
    std::vector<RaceMember*> members;
};

TEST_F(RaceOrderTest, RanksByFinishThenPointsThenDistance) {
    // Racing: more points first; on equal points, nearer the next point first.
    Put(0, 120, 1);
    Put(1, 140, 2);
    Put(2, 90, 1);
    Put(3, 20, 0);
    Put(4, 145, 2);
    EXPECT_EQ(Order(), (std::vector<int>{4, 1, 0, 2, 3}));

    // The player crosses the line first while a bot stands nearer to it: the
    // player is first, whatever the distances say.
    Put(0, 205, 3, 1);
    Put(1, 199, 2);
    EXPECT_EQ(Order().front(), 0);

    // A bot that crossed the line before the player stays ahead of the player.
    Put(1, 200, 3, 1);
    Put(0, 205, 3, 2);
    EXPECT_EQ(Order(), (std::vector<int>{1, 0, 4, 2, 3}));

    // A lap counts for more than any point of the lap before.
    Put(1, 60, -1, 0, 1);
    Put(0, 199, 2);
    EXPECT_EQ(Order().front(), 1);
}

}  // namespace
