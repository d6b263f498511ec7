/*
 * Ranks the racers of a bot race. An update drops members that are gone, measures the others
 * against their next gate, sorts the list and passes the bots' labels their places. The win and
 * place queries only read the list as the last update left it.
 */
#include "driving/race/CarPositionCalculator.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/RaceData.h"
#include "driving/race/RaceMember.h"
#include "driving/ui/race/Nickname.h"
#include "engine/core/Object.h"

namespace Race {

CarPositionCalculator::CarPositionCalculator(std::vector<engine::Handle<RaceMember>> members,
                                             const RaceData& data)
    : members_(std::move(members)), data_(&data) {}

void CarPositionCalculator::Update() {
    // The sort and the loops below dereference handles unchecked, so dead ones go first.
    std::erase_if(members_, [](const engine::Handle<RaceMember>& m) { return !m; });
    const auto& points = data_->Points();
    const int count = int(points.size());
    if (count == 0) return;
    for (auto& member : members_) {
        // With 10 points, lastPoint -1 aims at point 0, and a finisher's 9 + 1 is held at 9.
        const int next = std::clamp(member->lastPoint + 1, 0, count - 1);
        const auto& point = points[size_t(next)];
        if (!point) continue;
        const glm::vec3 d =
            member->GetObject().transform.Position() - point->GetObject().transform.Position();
        member->sqrDistanceToNextPoint = glm::dot(d, d);
    }
    // Stable, so members that tie keep their earlier order.
    std::stable_sort(
        members_.begin(), members_.end(),
        [count](const engine::Handle<RaceMember>& x, const engine::Handle<RaceMember>& y) {
            const bool xf = x->finishOrder > 0, yf = y->finishOrder > 0;
            // Finish numbers 1, 2 and 0 rank in that order, as 0 means still racing.
            if (xf || yf) return xf && (!yf || x->finishOrder < y->finishOrder);
            const int px = x->Progress(count), py = y->Progress(count);
            if (px != py) return px > py;
            return x->sqrDistanceToNextPoint < y->sqrDistanceToNextPoint;
        });
    const RaceMember* me = nullptr;
    for (auto& member : members_)
        if (member->Id() == RaceMember::MY_ID) me = member.Get();
    for (size_t i = 0; i < members_.size(); ++i) {
        auto* bot = dynamic_cast<BotRaceMember*>(members_[i].Get());
        if (!bot || !bot->NickName()) continue;
        // Without the player in the list, the label is given a very large squared distance.
        float d2 = 1e12f;
        if (me) {
            const glm::vec3 d =
                me->GetObject().transform.Position() - bot->GetObject().transform.Position();
            d2 = glm::dot(d, d);
        }
        // Labels get a place counted from 0, while MyPlace counts from 1.
        bot->NickName()->UpdateNick(int(i), d2);
    }
}

bool CarPositionCalculator::IsMyWin() const {
    return !members_.empty() && members_.front() && members_.front()->Id() == RaceMember::MY_ID;
}

int CarPositionCalculator::MyPlace() const {
    // A handle that died since the update still holds its slot, so removing bots does not move the
    // player up.
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i] && members_[i]->Id() == RaceMember::MY_ID) return int(i) + 1;
    return 0;
}

}  // namespace Race
