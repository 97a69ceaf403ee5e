/*
 * Each Show moves this object to the start point, wraps the caller's action in a Burst shared by
 * its coins and launches free coins from the pool. A launch starts two independent clocks: a
 * timeline that carries the coin and ends in Arrive, and a hide timer that Update counts down to
 * return the coin to the pool. tempAction keeps a second copy of the latest action, so HideAll can
 * run it before a coin has landed.
 */
#include "presentation/CoinAddEffectUI.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/AccessPrefs.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InstanceSlots.h"
#include "platform/Time.h"
#include "platform/render/CanvasScaler.h"
#include "platform/ui/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"
#include "presentation/LabelCoin.h"
#include "presentation/SoundManager.h"
#include "presentation/WorldPosition.h"

namespace rungle {
namespace {

float Uniform(float lo, float hi) { return lo + (hi - lo) * Random::Value(); }

/// Seconds a burst coin stays shown.
constexpr float kCoinLifeSec = 1.2f;

}  // namespace

void CoinAddEffectUI::Start() {
    // A second effect destroys its object here, before it registers or fills a pool.
    if (Instance && Instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    RegisterInstance(Instance, this);
    while (coinImage && int(listImageCoin.size()) < numberOfCoinImage * 3) NewCoin();
}

void CoinAddEffectUI::Update() {
    // Hide timers count down on game time, frame by frame, so a burst pauses with the game.
    float dt = Time::deltaTime();
    // The index moves on only when a timer stays, because erasing shifts the next timer into the
    // current place.
    for (size_t i = 0; i < hideTimers_.size();) {
        hideTimers_[i].leftSec -= dt;
        if (hideTimers_[i].leftSec <= 0) {
            hideTimers_[i].coin->SetActive(false);
            hideTimers_.erase(hideTimers_.begin() + long(i));
        } else {
            Engine::Current().RequestFrame(FrameWait::AfterGameSeconds(hideTimers_[i].leftSec));
            ++i;
        }
    }
    if (Input::GetKeyDown(Key::Space) && LabelCoin::Instance && LabelCoin::Instance->coinIconTrans) {
        // The live canvas's centre stands for the world origin a phone camera looks at.
        Show(CanvasScaler::Canvas() * 0.5f, GetWorldPosition(*LabelCoin::Instance->coinIconTrans), nullptr, 5);
    }
}

GameObject& CoinAddEffectUI::NewCoin() {
    GameObject& coin = GameObject::Clone(*coinImage, gameObject());
    coin.SetActive(false);
    listImageCoin.push_back(&coin);
    return coin;
}

Vec2 CoinAddEffectUI::SpawnPoint() const {
    Vec2 p;
    // Points in the square's corners are drawn again, which keeps the spread even over the disc:
    // (0.9, 0.9) gives 1.62 and is rejected, while (0.6, 0.5) gives 0.61 and, at a radius of 160,
    // becomes an offset of (96, 80).
    do {
        p = {Uniform(-1, 1), Uniform(-1, 1)};
    } while (p.x * p.x + p.y * p.y > 1);
    // The centre is this object's own position, so MoveTo must run before spawn points are drawn.
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vec2 centre = rt ? GetWorldPosition(*rt) : Vec2{};
    return centre + p * distanceSquareSpawn;
}

void CoinAddEffectUI::MoveTo(Vec2 start) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) SetWorldPosition(*rt, start);
}

void CoinAddEffectUI::Arrive(const std::shared_ptr<Burst>& burst) {
    // Of twenty coins in a burst, the first to land passes and the other nineteen stop here.
    if (burst->didAction) return;
    burst->didAction = true;
    if (burst->action) burst->action();
    tempAction = nullptr;
}

void CoinAddEffectUI::Launch(GameObject& coin, Vec2 spawn, Vec2 des, const std::shared_ptr<Burst>& burst, bool ring) {
    auto* rt = coin.GetComponent<RectTransform>();
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    if (self) SetWorldPosition(*rt, GetWorldPosition(*self));
    coin.SetActive(true);
    // Random legs stagger the landings: with the last 0.5 they fall 0.95 to 1.3 seconds after
    // launch.
    float d1 = Uniform(0.15f, 0.3f), d2 = Uniform(0.3f, 0.5f);
    // The arrival is a plain callback: flights outlive HideAll, and the burst decides.
    TweenHandle seq = Tween::Sequence();
    seq.Append(Tween::MoveWorld(*rt, spawn, d1))
        .AppendInterval(d2)
        .Append(Tween::MoveWorld(*rt, des, 0.5f))
        .AppendCallback([this, burst, ring] {
            if (ring) SoundManager::Play(SFX::singleCoin, 1, 0);
            Arrive(burst);
        });
    hideTimers_.push_back({&coin, kCoinLifeSec});
}

bool CoinAddEffectUI::LandAtOnce(std::function<void()>& action) {
    if (!AccessPrefs::ReducedMotion()) return false;
    // No coins fly: the counter just changes.
    if (action) action();
    return true;
}

void CoinAddEffectUI::Show(Vec2 start, Vec2 des, std::function<void()> action) {
    if (LandAtOnce(action)) return;
    // Copy before the move into the Burst below, which may leave the parameter empty.
    tempAction = action;
    MoveTo(start);
    latest_ = std::make_shared<Burst>(Burst{std::move(action), false});
    // index walks the pool while used counts launches, so busy coins do not shrink the burst. With
    // 50 of 60 coins busy, a burst of 20 takes the 10 free ones and adds 10 copies, leaving a pool
    // of 70.
    for (int index = 0, used = 0; used < numberOfCoinImage; ++index) {
        Vec2 spawn = SpawnPoint();
        if (size_t(index) < listImageCoin.size()) {
            GameObject& coin = *listImageCoin[size_t(index)];
            if (coin.activeSelf()) continue;
            Launch(coin, spawn, des, latest_, false);
        } else {
            if (!coinImage) break;  // nothing to copy: the burst shows what the pool had
            Launch(NewCoin(), spawn, des, latest_, true);
        }
        ++used;
    }
}

void CoinAddEffectUI::LaunchShort(GameObject& coin, Vec2 spawn, Vec2 des, const std::shared_ptr<Burst>& burst) {
    auto* rt = coin.GetComponent<RectTransform>();
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    if (self) SetWorldPosition(*rt, GetWorldPosition(*self));
    rt->localScale = {0, 0};
    coin.SetActive(true);
    Tween::Scale(*rt, {1, 1}, 0.2f).SetEase(Ease::OutBack);
    float d1 = Uniform(0.15f, 0.3f), d = Uniform(0.3f, 0.4f);
    TweenHandle flight = Tween::Sequence();
    flight.Append(Tween::MoveWorld(*rt, spawn, d1))
        .AppendInterval(d)
        .Append(Tween::MoveWorld(*rt, des, 0.4f))
        .AppendCallback([this, burst] { Arrive(burst); });
    TweenHandle shrink = Tween::Sequence();
    shrink.AppendInterval(d + 0.4f).Append(Tween::Scale(*rt, {0, 0}, 0.7f));
    // The flight ends at d1 + d + 0.4 with d1 at most 0.3, so this timer does not cut it short:
    // for d = 0.35 the landing falls between 0.9 and 1.05 seconds and the hide at 1.05.
    hideTimers_.push_back({&coin, d + 0.7f});
}

void CoinAddEffectUI::Show(Vec2 start, Vec2 des, std::function<void()> action, int imageRequire) {
    if (LandAtOnce(action)) return;
    // Asking for more than a full burst gives the full one: 25 against 20 sends 20 coins.
    if (numberOfCoinImage < imageRequire) {
        Show(start, des, std::move(action));
        return;
    }
    tempAction = action;
    MoveTo(start);
    latest_ = std::make_shared<Burst>(Burst{std::move(action), false});
    for (int i = 0; i < imageRequire && size_t(i) < listImageCoin.size(); ++i) {
        Vec2 spawn = SpawnPoint();
        GameObject& coin = *listImageCoin[size_t(i)];
        if (!coin.activeSelf()) LaunchShort(coin, spawn, des, latest_);
    }
}

void CoinAddEffectUI::HideAll() {
    if (tempAction) {
        // Taken out and cleared before it runs, so an action that calls HideAll again finds
        // nothing pending.
        auto action = std::move(tempAction);
        tempAction = nullptr;
        // Hidden coins still finish their timelines; the flag keeps their arrival from running the
        // action a second time.
        if (latest_) latest_->didAction = true;
        action();
    }
    hideTimers_.clear();
    for (auto* coin : listImageCoin) coin->SetActive(false);
}

int CoinAddEffectUI::CoinsInFlight() const {
    int n = 0;
    for (auto* coin : listImageCoin) n += coin->activeSelf() ? 1 : 0;
    return n;
}

void CoinAddEffectUI::Describe(nlohmann::json& out) const {
    out["pool"] = listImageCoin.size();
    out["inFlight"] = CoinsInFlight();
}

void CoinAddEffectUI::RemapReferences(const CloneMap& map) {
    coinImage = map.Map(coinImage);
    for (auto*& coin : listImageCoin) coin = map.Map(coin);
}

}  // namespace rungle
