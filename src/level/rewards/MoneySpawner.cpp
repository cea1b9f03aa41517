/*
 * Splits the pay for a kill or a hide among coins and runs one routine per coin, which hops it
 * away from the start and then steers it to the player. Money is credited only when a coin
 * arrives, in `Collect`, which also queues a sound for `Update` to play. `Init` has to come before
 * `Spawn`, since the amounts, the prefab and the routine runner come from it.
 */
#include "level/rewards/MoneySpawner.h"

#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/scenes/ICoroutineRunner.h"
#include "platform/math/Random.h"
#include "player/PlayerContainer.h"

namespace quietus {
namespace {

constexpr float kHopLengthFactor = 1.5f; // of the delay before a coin flies to the player
constexpr float kHopCutOff = 0.9f;       // the share of the hop that is played
constexpr float kCoinAimHeight = 0.3f;
constexpr float kCoinPickUpDistance = 0.2f;
constexpr float kCoinTrailLingers = 1.f; // seconds
constexpr float kLongSilence = 100.f;    // seconds; lets a burst's first sound play at once

} // namespace

void MoneySpawner::Inject() {
    DIContainer::RegisterAsSingle<MoneySpawner>(this);
}

void MoneySpawner::Init(const Configs& configs, const PrefabsContainer& prefabs, ICoroutineRunner& runner) {
    _configs = configs;
    _prefabs = prefabs;
    _runner = runner;
}

void MoneySpawner::Update() {
    if (_audioQueue == 0) {
        _currentAudioTimer = kLongSilence;
        return;
    }
    _currentAudioTimer += Time::DeltaTime();
    if (_currentAudioTimer >= _audioQueueTimer) {
        _currentAudioTimer = 0.f;
        --_audioQueue;
        DIContainer::AsSingle<IAudioManager>()->PlaySound("MoneyFillPop");
    }
}

void MoneySpawner::Spawn(MoneySpawnType moneySpawnType, const Vec3& startPoint) {
    // `KillInHiding` passes both tests, so it pays the kill and the hide together, with the coin
    // count of a hide.
    const bool isKill = moneySpawnType != MoneySpawnType::Hide;
    const bool isHide = moneySpawnType != MoneySpawnType::Kill;
    const MoneySpawnSettings& settings = _configs->MoneySpawnSettings;
    const BonusLevelSettings& pay = _configs->BonusLevelSettings;
    const int coins = isHide ? settings.MoneyPrefabsAmountHide : settings.MoneyPrefabsAmountDefalut;
    const int total = (isKill ? pay.MoneyByOneEnemyKill : 0) + (isHide ? pay.MoneyByOneEnemyHide : 0);

    for (int coin = 1; coin <= coins; ++coin) {
        // Integer division would lose the rest, so the last coin carries it: 10 over 3 coins pays
        // 3, 3 and 4.
        const int remainder = coin == coins ? total % coins : 0;
        _runner->StartCoroutine(FlyCoin(startPoint, total / coins + remainder));
    }
}

// `start` is a copy because the routine goes on over later frames, when the vector given to
// `Spawn` may be gone.
Routine MoneySpawner::FlyCoin(Vec3 start, int amount) {
    const MoneySpawnSettings& settings = _configs->MoneySpawnSettings;
    const Ref<Node> coin = _prefabs->MoneyPrefab.Instantiate(start);
    const Vec3 hop = AngleAxis(Random::Range(-180.f, 180.f), kUp) * kRight * settings.StartFlyingAwayRange;
    // Each step adds the frame's share of 1.5 times the delay, and the loop stops once `t` is past
    // 0.9, so a delay of 1 second gives a hop of about 1.35 seconds.
    for (float t = 0.f; t <= kHopCutOff;) {
        t += Time::DeltaTime() / (settings.DelayBeforeFlyToPlayer * kHopLengthFactor);
        coin->SetPosition(start + hop * t + kUp * settings.StartFlyingCurve.Evaluate(t));
        AWAIT(NextFrame{});
    }

    const Ref<AbstractCharacter> player = DIContainer::AsSingle<EnemiesController>()->GetPlayer();
    // The coin aims 0.3 above the player's position, which is more than the pick-up distance of
    // 0.2, so the test has to leave height out.
    while (HorizontalDistance(coin->Position(), player->Position()) > kCoinPickUpDistance) {
        const Vec3 aim = player->Position() + kUp * kCoinAimHeight;
        coin->SetPosition(MoveTowards(coin->Position(), aim, settings.FlyingToPlayerSpeed * Time::DeltaTime()));
        AWAIT(NextFrame{});
    }
    Collect(*coin, *player, amount);
}

void MoneySpawner::Collect(Node& coin, AbstractCharacter& player, int amount) {
    Node& trail = coin.Child(0);
    // The trail has to leave the coin first, or it would be destroyed along with its parent.
    trail.SetParent(nullptr);
    trail.DestroyAfter(kCoinTrailLingers);
    coin.Destroy();

    ++_audioQueue;
    dynamic_cast<PlayerContainer&>(player).AddMoneyAbove(amount);
    DIContainer::AsSingle<CurrencyInterlayer>()->AddCurrency(CurrencyType::Money, amount, /*withSave=*/true);
    RewardsBetweenLevelsFileProvider::AddResource(RewardableType::Money, amount);
}

} // namespace quietus
