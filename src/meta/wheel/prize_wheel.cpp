/*
 * Lays out a wheel of prizes and spins it so that it stops on a reward chosen before it moves.
 * ApplyLayout has to come first: it gives each reward in play a sector and places the pins. A
 * round then goes from StartRound to DoPlay, which turns the wheel frame by frame through Turn and
 * TurnTo, lets the pointer settle and leaves the reward to EndRound. The angle turned, the push on
 * the pointer and the time since that push are shared state, from which Pose derives what is seen
 * moving.
 */
#include "meta/wheel/prize_wheel.h"

#include "engine/random.h"
#include "engine/scene/schema.h"
#include "meta/wheel/mini_game_controller.h"
#include "meta/wheel/prize_wheel_reward.h"

using namespace WheelRules;

namespace {

// The wheel never stops so near the edge of a segment that the prize could be in doubt.
constexpr float stopMargin = 0.2f;
// A turn is over when fewer degrees than these are left.
constexpr float closeEnough = 0.5f;
constexpr Seconds rollBackTime = 2s;

}  // namespace

void Read(const Data& data, PrizeWheel::eSelectorDirection& direction) {
    direction = PrizeWheel::eSelectorDirection(ReadChoice(data, {"top", "right", "bottom", "left"}));
}

void PrizeWheel::Describe(Schema<PrizeWheel>& schema) {
    using Self = PrizeWheel;
    schema.Extends<MiniGame>()
        .Required("_Selector", &Self::selector)
        .Field("_SelectorDirection", &Self::selectorDirection)
        .Field("_AnchorSelectorToCenter", &Self::anchorSelectorToCenter)
        .Field("_RotateSelector", &Self::rotateSelector)
        .Field("_SelectorElasticDuration", &Self::elasticDuration)
        .Field("_SelectorElasticAmplitud", &Self::elasticAmplitude)
        .Field("_SelectorElasticPeriod", &Self::elasticPeriod)
        .Required("_Wheel", &Self::wheel)
        .Field("_Elements_Spread", &Self::spread)
        .Field("_Elements_Offset", &Self::contentOffset)
        .Field("_Elements_EqualDistribution", &Self::equalDistribution)
        .Field("_CenterOnElement", &Self::centerOnElement)
        .Required("_Knots", &Self::knots)
        .Field("_KnotsOffset", &Self::knotsOffset)
        .Field("_Sounds_KnotCollision", &Self::knotSounds)
        .Field("_Sound_KnotCollision_MinVolume", &Self::minVolume)
        .Field("_Sound_KnotCollision_MaxVolume", &Self::maxVolume)
        .Field("_Rotation_MinCycles", &Self::minCycles)
        .Field("_Rotation_MaxCycles", &Self::maxCycles)
        .Field("_Rotation_MinTime", &Self::minTime)
        .Field("_Rotation_MaxTime", &Self::maxTime)
        .Field("_SpeedUpTime", &Self::speedUpTime)
        .Field("_Friction", &Self::friction)
        .Field("_TimeCollectReward", &Self::timeCollectReward)
        .Field("_TimeNewRound", &Self::timeNewRound)
        .Field("_OnStartSpinning", &Self::onStartSpinning)
        .Field("_OnFinishSpinning", &Self::onFinishSpinning)
        .Handler("StopPlay", &Self::StopPlay);
}

void PrizeWheel::FilterRewards() {
    std::erase_if(rewards, [](const auto& reward) { return !reward->Object().IsActiveSelf(); });
}

std::vector<float> PrizeWheel::Weights() const {
    std::vector<float> weights;
    weights.reserve(rewards.size());
    for (const auto& reward : rewards) weights.push_back(reward->Probability);
    return weights;
}

// Top is 0 degrees and right is 1 * 360 / 4 = 90, so bearings grow clockwise.
float PrizeWheel::RestBearing() const { return float(selectorDirection) * fullTurn / 4; }

void PrizeWheel::ApplyLayout() {
    forceReward.reset();
    MiniGame::ApplyLayout();
    // Equal sectors change the picture, not the odds: with weights 1 and 3 both rewards get half
    // the wheel, yet the second is still drawn three times in four.
    sectors = Sectors(equalDistribution ? std::vector<float>(rewards.size(), 1) : Weights());
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto [start, span] = sectors[index];
        rewards[index]->Get<PrizeWheel_Reward>().ApplyLayout(RestBearing() + start, span - spread,
                                                             contentOffset);
    }

    flap.pivotDistance = anchorSelectorToCenter ? 0 : glm::length(selector->LocalPosition());
    flap.length = -selector->LocalRect().min.y;
    ApplyLayout_Knots();
    turn = push = 0;
    sincePush = elasticDuration;
    Pose();
}

void PrizeWheel::ApplyLayout_Knots() {
    std::vector<SceneObject*> pins = knots->Children();
    std::erase_if(pins, [](const SceneObject* pin) { return !pin->IsActiveSelf(); });
    if (pins.empty()) return;

    firstKnot = sectors.at(0).start + knotsOffset;
    knotSpacing = fullTurn / float(pins.size());
    float bearing = RestBearing() + firstKnot;
    for (SceneObject* pin : pins) {
        flap.pinDistance = glm::length(pin->LocalPosition());
        pin->SetLocalPosition(AtBearing(bearing, flap.pinDistance));
        pin->SetRotation(-bearing);
        bearing += knotSpacing;
    }
    wheelMaxAngleForKnot = flap.ContactAngle();
}

void PrizeWheel::StartSpinning(std::optional<int> forced) {
    forceReward = forced;
    TryPlayingRound();
}

MiniGame_Reward* PrizeWheel::GetRandomReward() {
    if (rewards.empty()) return nullptr;
    // The draw is kept in forceReward, so the round that follows stops at the reward returned here
    // instead of drawing again.
    forceReward = PickByWeight(Weights(), Random::Range(0.f, 1.f));
    return rewards.at(*forceReward).Get();
}

void PrizeWheel::StartRound() {
    onStartSpinning();
    if (!play.IsRunning()) play = Run(DoPlay(GetRandomElement()));
    // The choice is used up once the stop is known; otherwise later rounds would land on the same
    // reward.
    forceReward.reset();
}

void PrizeWheel::EndRound() {
    if (const auto reward = std::exchange(won, nullptr)) reward->Execute(*this, nullptr);
}

void PrizeWheel::StopPlay() {
    play.Stop();
    // A delayed EndRound may still be due, and without this it would hand out the reward of the
    // stopped spin.
    won = nullptr;
}

PrizeWheel::Stop PrizeWheel::GetRandomElement() const {
    const int index = forceReward ? *forceReward : PickByWeight(Weights(), Random::Range(0.f, 1.f));
    const auto [start, span] = sectors.at(index);
    // Leaves out the angle at which the pointer still touches a pin. With a span of 45, a spread
    // of 5 and a contact angle of 10, usable is 30, and an uncentred stop falls 16 to 34 degrees
    // after the start.
    const float usable = span - spread - wheelMaxAngleForKnot;
    const float inside = centerOnElement ? span / 2 : usable * Random::Range(stopMargin, 1 - stopMargin);
    return {index, start + wheelMaxAngleForKnot + inside};
}

Routine PrizeWheel::DoPlay(Stop stop) {
    won = rewards[stop.index];
    const float cycles = std::ceil(Random::Range(minCycles, maxCycles));
    const Seconds duration(Random::Range(minTime.count(), maxTime.count()));
    // The cycles are whole, so they do not shift the stop. With 300 turned so far and a stop at
    // 30, the way to it is 90; 3 cycles make that 1170, and the wheel ends at 1470, which is 30
    // past four full turns.
    co_await Turn(WithinOneTurn(stop.angle - turn) + cycles * fullTurn, duration, speedUpTime);

    // A pin that has not got past the pointer is pushed back by it.
    if (LeansOnKnot()) {
        // The more the pin bends the pointer, the farther the wheel rolls back: at half the full
        // deflection and a contact angle of 10 it goes back 5 degrees.
        const float strain = flap.Deflection(PastKnot()) / flap.Deflection(wheelMaxAngleForKnot);
        co_await Turn(-strain * wheelMaxAngleForKnot, rollBackTime, rollBackTime / 2);
    }
    co_await Wait(elasticDuration - sincePush);

    onFinishSpinning(stop.index);
    AfterOptionalDelay(*this, timeCollectReward, [this] { EndRound(); });
    if (controller) AfterOptionalDelay(*this, timeNewRound, [this] { controller->OnReadyForNextRound(); });
}

Routine PrizeWheel::Turn(float degrees, Seconds duration, Seconds fastestAt) {
    const float end = turn + degrees;
    for (Seconds elapsed{}; turn != end; elapsed += Seconds(Time::Delta())) {
        const float left = degrees * (1 - TurnProgress(elapsed / duration, fastestAt / duration, friction));
        // The last stretch snaps to end exactly, which is what lets the loop test for equality.
        TurnTo(std::abs(left) < closeEnough ? end : end - left);
        co_await NextFrame();
    }
}

void PrizeWheel::TurnTo(float angle) {
    const float before = std::exchange(turn, angle);
    if (wheelMaxAngleForKnot > 0) UpdateSelector(before);
    Pose();
}

// With pins every 45 degrees from 0, an angle of 100 is past pin 2 and PastKnot gives 10. Rounding
// down also works below firstKnot: -10 gives pin -1.
int PrizeWheel::LastKnot(float angle) const { return int(std::floor((angle - firstKnot) / knotSpacing)); }

float PrizeWheel::PastKnot() const { return turn - firstKnot - float(LastKnot(turn)) * knotSpacing; }

void PrizeWheel::UpdateSelector(float turnBefore) {
    // At speed a pin comes and goes between two frames, and flicks the pointer all the same.
    const bool isNewKnot = LastKnot(turn) > LastKnot(turnBefore);
    if (isNewKnot && !knotSounds.empty())
        Audio::Play(Random::Pick(knotSounds), Random::Range(minVolume, maxVolume));
    // While the pointer leans on a pin its swing restarts at each step of the wheel, so it springs
    // back once the pin lets go.
    if (isNewKnot || LeansOnKnot()) {
        push = flap.Deflection(std::min(PastKnot(), wheelMaxAngleForKnot));
        sincePush = {};
    }
}

void PrizeWheel::OnFrame() {
    if (sectors.empty() || sincePush >= elasticDuration) return;
    sincePush += Seconds(Time::Delta());
    Pose();
}

void PrizeWheel::Pose() {
    wheel->SetRotation(rotateSelector ? 0 : turn);
    for (const auto& reward : rewards) reward->Get<PrizeWheel_Reward>().SpinningUpdate(wheel->Rotation());

    const float bearing = RestBearing() + (rotateSelector ? turn : 0);
    const float swing = GetElasticOut(sincePush / elasticDuration, push, 0, elasticAmplitude, elasticPeriod);
    selector->SetLocalPosition(AtBearing(bearing, flap.pivotDistance));
    // Rotations run against bearings, hence the minus sign. A pointer anchored to the centre is
    // turned by half a circle so that it points outwards.
    selector->SetRotation((anchorSelectorToCenter ? fullTurn / 2 : 0) - bearing + swing);
}
