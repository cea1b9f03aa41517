/*
 * Plays a level in a loop that observes, thinks when the plan is 0.2 game seconds old, and acts.
 * Thinking picks an errand, turns it into destinations, marks the danger ahead and stores a route
 * stamped with _plannedAt; acting finds its place on that route from the time since the stamp.
 * Impatience ties the steps together: it grows between plans, shrinks with progress, weakens the
 * caution that goes into the danger map and finally ends the run.
 */
#include "playtest/bot/Bot.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/gameplay/GameManager.h"
#include "flow/root/ProjectContext.h"
#include "platform/content/Json.h"
#include "platform/navigation/Navigation.h"
#include "player/PlayerContainer.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Hazards.h"
#include "playtest/bot/Screens.h"

namespace quietus {
namespace {

// Seconds.
constexpr float kThinkInterval = 0.2f;
constexpr float kLongestHesitation = 4.f;
constexpr float kLookAhead = 0.12f;
constexpr float kBlowTime = 0.6f;
constexpr float kGetawayTime = 0.4f;
constexpr float kPatience = 14.f;        // after this long without progress it starts to take risks...
constexpr float kCautionHalfLife = 1.5f; // ...at this rate
constexpr float kPatienceRegained = 1.f; // for each step of progress
// Measured against _impatience, which progress lowers, whereas kTimeLimit counts real time from
// the start.
constexpr float kGivingUp = 45.f;
constexpr float kTimeLimit = 300.f;

constexpr float kConeDanger = 300.f;
constexpr float kLeastHazardCaution = 0.1f;
constexpr float kConeDangerWhenBold = 5.f;

// Just over half the stick is a full run, at which the blade does not yet reach out for passers-by.
constexpr float kSneakingStick = 0.55f;
// The three ranges must stay in rising order: an enemy is taken on at one of the first two and let
// go only beyond the third, so the choice does not flicker at the edge.
constexpr float kAmbushRange = 1.35f;
constexpr float kChargeRange = 2.3f;
constexpr float kEscapeRange = 2.8f; // a victim this far off has got away
constexpr float kAtArmsLength = 0.4f;
constexpr float kOnTheSpot = 0.13f;
constexpr float kOnThePlate = 0.52f;
constexpr float kRefugeRange = 6.f;
constexpr float kProgressStep = 1.f;

// Runs inside the constructor's initialisers, so a missing level ends in a CommandFailure before
// the player is dereferenced.
Ref<EnemiesController> RunningLevel() {
    const Ref<EnemiesController> enemies = DIContainer::AsSingle<EnemiesController>();
    if (!enemies || !enemies->GetPlayer()) {
        throw CommandFailure("there is no level to play");
    }
    return enemies;
}

std::string PlanPoint(const AbstractCharacter& character) {
    return fmt::format("[{:.1f}, {:.1f}]", character.Position().x, character.Position().z);
}

// Names the first live enemy who sees the player; if none does, the sighting is put down to a
// camera.
std::string Witness(const EnemiesController& enemies) {
    for (const Ref<AbstractCharacter>& enemy : enemies.LiveEnemies()) {
        if (enemy && enemy->IsSeePlayer()) {
            return fmt::format("{} at {}", enemy->GetNode().Name(), PlanPoint(*enemy));
        }
    }
    return "a camera";
}

} // namespace

Json BotReport::ToJson() const {
    // Indexed by the value of BotResult, so the names must keep the order of the enum.
    constexpr auto kResults = std::to_array({"won", "lost", "stuck"});
    Json line = Json::MakeObject({{"result", kResults.at(static_cast<std::size_t>(result))},
                                  {"seconds", Playtest::Rounded(seconds)},
                                  {"kills", kills},
                                  {"health", Playtest::Rounded(health)},
                                  {"seen", timesSeen}});
    if (!ending.empty()) {
        line["ending"] = ending;
    }
    return line;
}

// Members are initialised in the order of their declaration, which matters here: the player comes
// from _enemies, the floor from the player, and two of the times from _observedAt.
Bot::Bot(Playtest& game, const BotOptions& options)
    : _game(game),
      _options(options),
      _enemies(RunningLevel()),
      _player(_enemies->GetPlayer().As<PlayerContainer>()),
      _floor(_player->Position()),
      _lookout(*_enemies),

      _startedAt(Time::UnscaledNow()),
      _observedAt(Time::Now()),
      _setsOutAt(_observedAt + game.Dice().Range(0.f, kLongestHesitation)),
      _plannedAt(_observedAt) {}

BotReport Bot::Play() {
    _player->SetGodMode(_options.isGod);

    // Act() reads the errand and the route, so there must be a plan before the loop starts.
    Think();
    while (!IsOver()) {
        Playtest::FailIfHalted();
        Observe();
        if (Time::Now() - _plannedAt >= kThinkInterval) {
            Think();
        }
        Act();
    }
    // The report comes before the stick is released, because HoldStick() lets a frame pass in
    // which health or kills could still change.
    BotReport report = Report();
    HoldStick({});
    return report;
}

void Bot::Observe() {
    // Steps on by whole intervals and keeps the remainder, so a long frame yields several
    // observations and the average rate does not depend on the frame rate.
    for (; Time::Now() - _observedAt >= Track::kInterval; _observedAt += Track::kInterval) {
        _lookout.Observe();
    }
    const bool isSeen = _player->IsExposed() && _enemies->IsSomeoneSeesPlayer();
    // The exchange stands first so that _isSeen is updated either way; only the change from unseen
    // to seen counts, however long the sighting lasts.
    if (!std::exchange(_isSeen, isSeen) && isSeen) {
        ++_timesSeen;
        Note(fmt::format("seen by {} while", Witness(*_enemies)));
    }
    // _health starts at zero, so the first reading is a rise and is not noted as a hurt.
    if (const float before = std::exchange(_health, _player->GetCurrentHealth()); before > _health) {
        Note("hurt");
    }
}

void Bot::Think() {
    // Must come first, since both the errand and the route are worked out on _floor.
    if (_floor.IsOutOfDate()) {
        _floor = FloorMap(_player->Position());
        _lookout.ForgetFloor();
    }
    ChooseErrand();
    _route = PlanRoute(_floor, ForeseeDanger(), _player->Position(),
                       _player->IsDragging() ? _player->GetDragPower() : _player->GetMovementSpeed(),
                       DestinationsOf(_errand));
    // Needs the new route for the distance left but the old _plannedAt for the time gone by, so it
    // stands between the two assignments.
    MeasureProgress();
    _plannedAt = Time::Now();
}

void Bot::ChooseErrand() {
    const Errands errands(*_enemies, _floor);
    const Errand last =
        std::exchange(_errand, _options.isStraight ? errands.Necessary() : errands.Thorough(_isInAHurry));
    // Patrols start alike whatever the seed, so without a pause every seed would meet them at the same moment.
    if (Time::Now() < _setsOutAt && !_errand.isBold) {
        _errand = {"looking around"};
    }
    if (_errand.purpose != last.purpose) {
        Note("now");
    }
    // The nearest approach to one place says nothing about another, so the record is cleared and
    // MeasureProgress() starts a new one.
    if (_errand.place != last.place) {
        _closest = FloorMap::kUnreachable;
    }
}

std::vector<Destination> Bot::DestinationsOf(const Errand& errand) const {
    const auto damage = static_cast<float>(ProjectContext::Current().GetConfigs().PlayerSettings.PlayerDefaultDamage);
    std::vector<Destination> destinations;
    for (const Ref<AbstractCharacter>& enemy : errand.quarry) {
        const auto position = [this, enemy](float seconds) { return _lookout.ForecastPosition(*enemy, seconds); };
        // With 50 health and a damage of 20 it takes ceil(2.5) = 3 blows, which makes a stay of 3
        // * 0.6 + 0.4 = 2.2 seconds.
        const float blows =
            enemy->IsBoss() ? 1.f : std::ceil(enemy->GetCurrentHealth() / damage); // a hit boss runs off
        destinations.push_back({position, kAmbushRange - FloorMap::kSpacing / 2.f, blows * kBlowTime + kGetawayTime});
    }
    if (errand.place) {
        // The place is captured by value, so the function stays valid after the errand has been
        // replaced.
        destinations.push_back({[place = *errand.place](float) { return place; }, 0.f, kBlowTime});
    } else if (errand.IsIdle()) {
        // With nothing to do, anywhere within 6 of the present position will serve, for the whole
        // 5 seconds that the danger map covers.
        destinations.push_back(
            {[here = _player->Position()](float) { return here; }, kRefugeRange, DangerMap::kHorizon});
    }
    return destinations;
}

DangerMap Bot::ForeseeDanger() {
    DangerMap danger(_floor);
    if (!_options.isStraight && !_player->IsDragging()) { // stopping would drop the body
        // Caution is 1 up to 14 seconds of impatience and then halves every 1.5 seconds: at 17 it
        // is 2^-2 = 0.25, which turns a cone danger of 300 into 75. Hazards stop fading at a
        // tenth, cones do not.
        const float caution = std::exp2(-std::max(_impatience - kPatience, 0.f) / kCautionHalfLife);
        _lookout.MarkCones(_floor, *_player, caution * (_errand.isBold ? kConeDangerWhenBold : kConeDanger), danger);
        MarkHazards(_floor, std::max(caution, kLeastHazardCaution), danger);
    }
    return danger;
}

// Progress is a wound dealt, or getting nearer than ever to the errand in hand.
void Bot::MeasureProgress() {
    float enemyHealth = 0.f;
    for (const Ref<AbstractCharacter>& enemy : _enemies->LiveEnemies()) {
        enemyHealth += enemy ? enemy->GetCurrentHealth() : 0.f;
    }
    // Game time does not advance while the time scale is zero, so a paused screen costs no
    // patience.
    _impatience += static_cast<float>(Time::Now() - _plannedAt);
    // Once set, the hurry outlasts mere steps of progress, even when they bring impatience back
    // under the limit.
    _isInAHurry = _isInAHurry || _impatience > kPatience;
    // Any change in the total counts, so the first call, which compares with zero, also resets
    // when enemies are alive.
    if (std::exchange(_enemyHealth, enemyHealth) != enemyHealth) {

        _impatience = 0.f;
        _isInAHurry = false;
        _closest = FloorMap::kUnreachable;
    } else if (_closest == FloorMap::kUnreachable) {
        _closest = _route.distanceLeft;
    } else if (_route.distanceLeft <= _closest - kProgressStep) {
        _impatience = std::max(_impatience - kPatienceRegained, 0.f);
        _closest = _route.distanceLeft;
    }
}

void Bot::Act() {
    // ChooseVictim() still reads the old _victim, which is replaced only after it returns. A new
    // or lost victim calls for a new plan at once.
    if (const auto victim = ChooseVictim(); std::exchange(_victim, victim) != victim) {
        Think();
    }
    if (Time::Scale() == 0.f) {
        // With the time scale at zero the level stands still, so the only way on is through the
        // screen that is showing.
        Screens(_game).TapOnward();
    } else if (_player->IsDragging()) {
        Drag();
    } else if (_victim) {
        HoldStick(StickToStrike(*_victim));
    } else if (CanPickUpLoad()) {
        _game.Tap("DragBody");
        // Once the player is dragging, the errand's place changes from the body to the plate, so
        // the old route is of no more use.
        Think();
    } else {
        HoldStick(StickToFollowRoute());
    }
}

// An enemy 2 away is left alone at first, but taken if it is in the quarry and the errand is bold
// or the route is down to two stops; once chosen it is kept up to 2.8. Only the nearest enemy is
// considered: if it is out of its range, the answer is null.
Ref<AbstractCharacter> Bot::ChooseVictim() const {
    const auto rangeFor = [this](const Ref<AbstractCharacter>& enemy) {
        const bool isCharged =
            (_errand.isBold || _route.stops.size() <= 2) && std::ranges::count(_errand.quarry, enemy) > 0;
        return enemy == _victim ? kEscapeRange : (isCharged ? kChargeRange : kAmbushRange);
    };
    const Ref<AbstractCharacter> nearest = _enemies->GetNearestEnemyToPlayerForAttack(kEscapeRange);
    return nearest && Distance(nearest->Position(), _player->Position()) <= rangeFor(nearest) ? nearest : nullptr;
}

// Running on through the victim would end in front of them.
Vec2 Bot::StickToStrike(const AbstractCharacter& victim) const {
    const Vec3 offset = Flat(victim.Position() - _player->Position());
    // A dot product above 0.5 means facing within 60 degrees of the victim. Closer than arm's
    // length but turned away, the player still pushes towards them, which turns the blade round.
    const bool isInPlace = Length(offset) < kAtArmsLength && glm::dot(Normalized(offset), _player->Forward()) > 0.5f;
    return isInPlace ? Vec2() : StickToward(victim.Position(), 1.f);
}

// The body trails behind, so the player walks on past the plate until it lies there.
void Bot::Drag() {
    // The place is read unchecked because WeighDownPlate(), which alone sets a load, sets a place
    // with it.
    if (!_errand.load || HorizontalDistance(_errand.load->Position(), *_errand.place) <= kOnThePlate) {
        DropLoad();
    } else if (HorizontalDistance(_player->Position(), *_errand.place) > kAmbushRange) {
        HoldStick(StickToward(NextWaypoint(), 1.f));
    } else {
        // Aims one unit beyond the plate on the side away from the body: with the plate at x = 10
        // and the body at x = 9, the player heads for x = 11.
        HoldStick(StickToward(*_errand.place + Normalized(Flat(*_errand.place - _errand.load->Position())), 1.f));
    }
}

// Letting go of the stick drops a body, but only one that has been moved.
void Bot::DropLoad() {
    // A push backwards moves the body first, so that the release on the next line takes effect.
    HoldStick(StickToward(_player->Position() - _player->Forward(), 1.f));
    HoldStick({});
    _game.Wait(kThinkInterval);
    Think();
}

// Where the timetable says to be in a moment or, when that is already round a corner, the corner.
Vec3 Bot::NextWaypoint() const {
    const Vec3 due = _route.PositionAt(static_cast<float>(Time::Now() - _plannedAt) + kLookAhead);
    const std::vector<Vec3> corners = Navigation::CalculatePath(_player->Position(), due).corners;
    const auto isAhead = [this](const Vec3& corner) {
        return HorizontalDistance(corner, _player->Position()) >= kOnTheSpot;
    };
    // Corners the player is practically standing on are skipped, as they give no direction. If no
    // corner is left, or the path is empty, the scheduled point itself is the aim.
    const auto next = std::ranges::find_if(corners, isAhead);
    return next != corners.end() ? *next : due;
}

Vec2 Bot::StickToFollowRoute() const {
    const float seconds = static_cast<float>(Time::Now() - _plannedAt) + kLookAhead;
    // The route leads to grid spots, and the errand's place may lie between them. Once the last
    // stop is due and it is the spot nearest the place, the player makes for the exact point.
    const bool isLastStep = _errand.place && seconds >= _route.stops.back().seconds &&
                            _route.stops.back().position == _floor.Position(_floor.Nearest(*_errand.place));
    const Vec3 aim = isLastStep ? *_errand.place : NextWaypoint();
    const float deflection = _options.isStraight ? 1.f : kSneakingStick;
    return HorizontalDistance(aim, _player->Position()) < kOnTheSpot ? Vec2() : StickToward(aim, deflection);
}

bool Bot::CanPickUpLoad() const {
    return _errand.load && HorizontalDistance(_errand.load->Position(), _player->Position()) <= kAmbushRange &&
           Screens::Offers("DragBody");
}

Vec2 Bot::StickToward(const Vec3& point, float deflection) const {
    const Vec3 offset = point - _player->Position();
    return Normalized(Vec2(offset.x, offset.z)) * deflection;
}

// Always takes a frame at least.
void Bot::HoldStick(Vec2 deflection) {
    // Stick() may or may not let a frame pass, so the counter decides. Without the guarantee the
    // loop in Play() could spin with time standing still.
    const std::int64_t frame = Time::FrameCount();
    _game.Stick(deflection);
    if (Time::FrameCount() == frame) {
        _game.Frame();
    }
}

void Bot::Note(std::string_view event) const {
    Log::Info("Bot: {:.1f} s, {} {}", Time::UnscaledNow() - _startedAt, event, Whereabouts());
}

std::string Bot::Whereabouts() const {
    return fmt::format("{} at {}", _errand.purpose, PlanPoint(*_player));
}

bool Bot::IsOver() const {
    return GameManager::Status().IsFinished() || _player->IsKilled() || _impatience > kGivingUp ||
           Time::UnscaledNow() - _startedAt > kTimeLimit;
}

BotReport Bot::Report() const {
    BotReport report;
    report.seconds = static_cast<float>(Time::UnscaledNow() - _startedAt);
    // Whoever is no longer among the living counts as a kill, however they died.
    report.kills = _enemies->GetTotalEnemiesAmount() - static_cast<int>(_enemies->LiveEnemies().size());
    report.health = std::max(_player->GetCurrentHealth(), 0.f);
    report.timesSeen = _timesSeen;
    if (GameManager::Status().isCompleted) {
        report.result = BotResult::Won;
    } else {
        // A level that finished without being completed, with the player still alive, is reported
        // as stuck, just like one that ran out of patience or time.
        report.result = _player->IsKilled() ? BotResult::Lost : BotResult::Stuck;
        report.ending = Whereabouts();
    }
    return report;
}

} // namespace quietus
