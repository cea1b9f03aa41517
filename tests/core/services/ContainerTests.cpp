/*
 * Checks service lookup and pruning in the container, the two-phase start of a batch, and event
 * delivery while the subscriber list changes. Wallet plays every part: it registers itself on
 * Inject, counts its disposals, notes the container's size on Awake, and serves as an event
 * subscriber known by its id.
 */
#include "core/container/DIContainer.h"
#include "core/container/InjectorDependencies.h"
#include "core/events/Event.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using ::testing::ElementsAre;

class Wallet final : public Object, public IIdentificator, public IDisposable, public IDependency, public IAwake {
public:
    explicit Wallet(int id = 0) : _id(id) {}

    int Id() const override { return _id; }
    void Dispose() override { ++disposals; }
    void Inject() override { DIContainer::Register<Wallet>(this); }
    // The size seen here shows how many wallets had been injected before this one was woken.
    void Awake() override { walletsWhenWoken = DIContainer::Collect<Wallet>().size(); }

    int disposals = 0;
    std::size_t walletsWhenWoken = 0;

private:
    int _id;
};

using Container = PlatformTest;

TEST_F(Container, GivesTheNewestLiveEntryAndPrunesOnlyEveryThreeSeconds) {
    Wallet first(1);
    Wallet other(2);
    auto newest = std::make_unique<Wallet>(1);
    for (Wallet* wallet : {&first, &other, newest.get()}) {
        wallet->Inject();
    }
    EXPECT_EQ(DIContainer::WhereIdLast<Wallet>(1), newest.get());
    EXPECT_THAT(DIContainer::WhereId<Wallet>(1), ElementsAre(&first, newest.get()));

    newest.reset();
    // Lookup skips the destroyed entry at once, although its slot is still in the list.
    EXPECT_EQ(DIContainer::AsSingle<Wallet>(), &other);
    EXPECT_EQ(DIContainer::WhereIdLast<Wallet>(1), &first);

    RunSeconds(2.9f);
    first.Inject();
    // The list is first, other, the dead entry and first again: four slots, as the dead one still
    // counts and duplicates are kept.
    EXPECT_EQ(DIContainer::Collect<Wallet>().size(), 4U);
    RunSeconds(0.2f);
    // At 3.1 seconds a registration prunes the dead entry and then adds first a third time.
    first.Inject();
    EXPECT_THAT(DIContainer::Collect<Wallet>(), ElementsAre(&first, &other, &first, &first));
}

TEST_F(Container, DisposesOfWhatASingleRegistrationReplaces) {
    Wallet replaced;
    Wallet kept;
    replaced.Inject();
    kept.Inject();
    EXPECT_THROW(DIContainer::RegisterAsSingle<Wallet>(nullptr), NullReferenceError);
    // The kept wallet is already registered; replacing the list must not dispose of the object
    // that stays.
    DIContainer::RegisterAsSingle<Wallet>(kept);
    EXPECT_EQ(replaced.disposals, 1);
    EXPECT_EQ(kept.disposals, 0);
    EXPECT_THAT(DIContainer::Collect<Wallet>(), ElementsAre(&kept));
}

TEST_F(Container, WakesABatchOnlyOnceAllOfItIsInjected) {
    Wallet first;
    Wallet last;
    Object notAService;
    auto destroyed = std::make_unique<Wallet>();
    // The plain object, the destroyed wallet and the null are passed over, which leaves two
    // wallets.
    const InjectorDependencies batch(std::vector<Ref<Object>>{first, notAService, destroyed, nullptr, last});
    destroyed.reset();
    batch.InjectAll();
    batch.AwakeAll();
    EXPECT_EQ(first.walletsWhenWoken, 2U);
}

TEST(Event, DeliversToTheSubscribersItHadWhenRaised) {
    Wallet first(1);
    Wallet second(2);
    Wallet late(3);
    auto destroyed = std::make_unique<Wallet>(4);
    Event<IIdentificator> event;
    for (Wallet* subscriber : {&first, &second, destroyed.get(), &second}) {
        event.Subscribe(subscriber);
    }

    std::vector<int> heard;
    event.Invoke([&](IIdentificator& subscriber) {
        // True during the first delivery alone, so the list is changed once, in the middle of the
        // first round.
        if (heard.empty()) {
            event.Unsubscribe(second);
            event.Subscribe(late);
            destroyed.reset();
        }
        heard.push_back(subscriber.Id());
    });
    event.Invoke([&](IIdentificator& subscriber) { heard.push_back(subscriber.Id()); });
    // The first round gives 1, 2, 2: second is subscribed twice and still heard twice, the
    // destroyed wallet is skipped, and late has to wait. The second round gives 1, 2, 3, because
    // Unsubscribe took away one of second's two entries.
    EXPECT_THAT(heard, ElementsAre(1, 2, 2, 1, 2, 3));
}

} // namespace

} // namespace quietus
