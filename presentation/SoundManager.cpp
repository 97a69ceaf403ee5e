/*
 * Plays effects and music through two audio players, gated by three stored switches. Awake takes
 * the players and table, then reads the switches; Start begins the theme. An effect asked for by
 * name is resolved to a clip and ends in a one-shot, at once or after a coroutine's wait. Music
 * requests start an idle player or go through ChangeMusic, whose fading coroutines take turns by
 * isChanging; plain volume fades run apart from them through fadeIE. An advertisement mutes
 * through SetActivating with mutedForAd_ raised, which leaves the stored sound and music switches
 * untouched.
 */
#include "presentation/SoundManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Haptics.h"
#include "platform/InstanceSlots.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioPlayer.h"
#include "presentation/AudioType.h"

namespace rungle {
namespace {

bool SwitchOn(const char* key) { return Prefs::GetInt(key, 1) == 1; }

const char* ClipName(const ClipRef& clip) { return clip ? clip->name.c_str() : ""; }

}  // namespace

// The effects child goes in before the music child because TakePlayers finds them by index, not by
// name.
SoundManager& SoundManager::AddTo(GameObject& object, const std::string& tableAsset) {
    // The players must exist before the manager wakes: it takes them in Awake.
    object.AddChild("SFX").AddComponent<AudioPlayer>();
    object.AddChild("Music").AddComponent<AudioPlayer>().loop = true;
    auto& manager = object.AddComponent<SoundManager>();
    // The default table needs no load here, as TakePlayers fetches it when the lists are empty. If
    // another table fails to load, the manager keeps the one it has.
    if (tableAsset != DEFAULT_TABLE)
        if (auto table = SoundPrefab::Load(tableAsset)) manager.soundPrefab = std::move(*table);
    return manager;
}

// Only the first manager takes players. A later one is left with null players unless they are set
// from outside, so its play calls do nothing, but it still reads the switches.
void SoundManager::Awake() {
    if (!Instance) {
        RegisterInstance(Instance, this);
        TakePlayers();
    }
    FetchData();
}

void SoundManager::TakePlayers() {
    // A scene that gives the manager no children gets the two players made here, so the game is
    // never silent for want of scene wiring.
    if (gameObject().childCount() == 0) {
        gameObject().AddChild("SFX").AddComponent<AudioPlayer>();
        gameObject().AddChild("Music").AddComponent<AudioPlayer>().loop = true;
    }
    auto* sfx = gameObject().GetChild(0);
    auto* music = gameObject().GetChild(1);
    sfxPlayer = sfx ? sfx->GetComponent<AudioPlayer>() : nullptr;
    musicPlayer = music ? music->GetComponent<AudioPlayer>() : nullptr;
    if (!sfxPlayer || !musicPlayer)
        Log::Info(Format("sound: '%s' has no audio players on its children 0 and 1; it stays silent",
                         gameObject().Path().c_str()));
    // An entry in one of these three lists keeps the scene's table; otherwise the default one, if
    // it loads, replaces the whole table, ScreamClip included.
    if (soundPrefab.clips.empty() && soundPrefab.coinClips.empty() && soundPrefab.winClips.empty())
        if (auto table = SoundPrefab::Load(DEFAULT_TABLE)) soundPrefab = std::move(*table);
}

void SoundManager::Start() {
    if (musicBool_) PlayMusic(SFX::theme, 0.9f);
}

void SoundManager::Update() {
    Engine::CountDown(timerCoinSingle);
}

void SoundManager::FetchData() {
    musicBool_ = SwitchOn(MUSIC_KEY);
    soundBool_ = SwitchOn(SOUND_KEY);
    vibrateBool_ = SwitchOn(VIBRATION_KEY);
}

bool SoundManager::IsActivating(AudioType type) const {
    if (type == AudioType::Sound) return soundBool_;
    if (type == AudioType::Vibration) return vibrateBool_;
    return musicBool_;
}

void SoundManager::SetActivating(AudioType type, bool active) {
    // An advertisement mutes the game without storing it: a kill while one is up must not leave
    // the player's switches off.
    const bool store = !mutedForAd_;
    switch (type) {
        case AudioType::Sound:
            soundBool_ = active;
            if (!active) StopSFX();
            if (store) Prefs::SetInt(SOUND_KEY, active ? 1 : 0);
            break;
        case AudioType::Vibration:
            vibrateBool_ = active;
            Prefs::SetInt(VIBRATION_KEY, active ? 1 : 0);
            break;
        case AudioType::Music:
            // The flag must change before PlayMusic, which returns at once while it is false.
            musicBool_ = active;
            if (active) PlayMusic(SFX::theme, 0.9f);
            else PauseMusic();
            if (store) Prefs::SetInt(MUSIC_KEY, active ? 1 : 0);
            break;
    }
}

void SoundManager::SetMusicAndSoundAds(bool on) {
    if (!on) {
        // A second advertisement opening over the first must not remember the muted switches,
        // or closing it would leave the game silent for good.
        if (!mutedForAd_) {
            tempSoundBool = soundBool_;
            tempMusicBool = musicBool_;
        }
        // Raised before the switches go off, so SetActivating skips the store. With sound on and
        // music off, the store stays at 1 and 0 while the remembered pair is true and false.
        mutedForAd_ = true;
        SetActivating(AudioType::Sound, false);
        SetActivating(AudioType::Music, false);
        return;
    }
    if (!mutedForAd_) {
        // Nothing was remembered: restoring would turn off whatever the player has on.
        Log::Info("sound: an advertisement closed that had not muted the game; switches left as they are");
        return;
    }
    // Lowered first, so the restored switches are written to the store again and PlaySFX stops
    // refusing clips.
    mutedForAd_ = false;
    SetActivating(AudioType::Sound, tempSoundBool);
    SetActivating(AudioType::Music, tempMusicBool);
}

void SoundManager::PlaySFX(SFX name, float volume, float delaySec) {
    Log::Info("SFX " + std::string(SfxName(name)));
    if (name == SFX::singleCoin) {
        // Requests inside the window are dropped, not queued: of coins at 0, 0.05 and 0.12 s, the
        // first and third sound. The window starts even when the sound switch is off.
        if (timerCoinSingle > 0) return;
        timerCoinSingle = 0.1f;
    }
    PlaySFX(soundPrefab.GetClip(name), volume, delaySec);
}

void SoundManager::PlaySFX(const ClipRef& clip, float volume, float delaySec) {
    // The store, not soundBool: every write of the switch also writes the key.
    if (!clip || mutedForAd_ || !SwitchOn(SOUND_KEY) || !sfxPlayer) return;
    if (delaySec != 0) StartCoroutine(PlayDelayedIE(clip, volume, delaySec));
    else sfxPlayer->PlayOneShot(clip, volume);
}

// Takes the clip by value, so the coroutine holds its own reference while it waits. A volume of
// 0.8 plays at 0.95.
Sequence SoundManager::PlayDelayedIE(ClipRef clip, float volume, float delaySec) {
    co_await WaitSeconds(delaySec);
    // The switch was read when the play was asked for; it is not asked again.
    if (sfxPlayer) sfxPlayer->PlayOneShot(clip, volume + 0.15f);
}

void SoundManager::ClickSFX() { PlaySFX(SFX::clickSFX, 1, 0); }

void SoundManager::StopSFX() {
    if (sfxPlayer && sfxPlayer->isPlaying()) sfxPlayer->Stop();
}

void SoundManager::PauseSFX() {
    if (sfxPlayer && sfxPlayer->isPlaying()) sfxPlayer->Pause();
}

void SoundManager::ContinueSFX() {
    if (soundBool_ && sfxPlayer && !sfxPlayer->isPlaying()) sfxPlayer->UnPause();
}

// A paused player counts as idle, so the clip is set and played afresh. While music plays,
// ChangeMusic fades to the named clip, or only sets the volume if it is already on.
void SoundManager::PlayMusic(SFX name, float volume) {
    if (!musicBool_ || !musicPlayer) return;
    if (!musicPlayer->isPlaying()) {
        PlayMusic(soundPrefab.GetClip(name), volume);
    } else if (SwitchOn(MUSIC_KEY)) {
        musicPlayer->UnPause();
        ChangeMusic(name, volume, false, false);
    }
}

void SoundManager::PlayMusic(const ClipRef& clip, float volume) {
    if (!clip || !musicPlayer || musicPlayer->isPlaying()) return;
    musicPlayer->clip = clip;
    musicPlayer->SetVolume(volume);
    musicPlayer->Play();
}

void SoundManager::ChangeMusic(SFX name, float volume, bool noFade, bool useTime) {
    ClipRef clip = soundPrefab.GetClip(name);
    if (!clip || !musicPlayer) return;
    // Compares names, so two references to equally named clips count as the same music and cause
    // no restart.
    if (clip->name != ClipName(musicPlayer->clip)) {
        if (!noFade) {
            StartCoroutine(ChangeMusicIE(clip, volume));
            return;
        }
        float positionSec = musicPlayer->time();
        musicPlayer->clip = clip;
        musicPlayer->SetVolume(volume);
        if (useTime) musicPlayer->SetTime(positionSec);
        musicPlayer->Play();
        if (useTime) musicPlayer->SetTime(positionSec);
        return;
    }
    musicPlayer->SetVolume(volume);
    if (!musicPlayer->isPlaying()) musicPlayer->Play();
}

Sequence SoundManager::ChangeMusicIE(ClipRef clip, float volume) {
    Log::Info(std::string("ISISIS:") + (isChanging ? "True" : "False"));
    while (isChanging) co_await NextFrame();
    // Set only after the wait, so clip changes run one at a time; until the reset at the end,
    // later ones wait frame by frame.
    isChanging = true;
    // A player's volume cannot leave 0..1, so a target above 1 would never be reached.
    const float target = std::clamp(volume, 0.0f, 1.0f);
    // Fixed at the start so the fall is linear: each second takes off twice this value, reaching
    // silence in about 0.5 s from any level. From 0.9, a 0.1 s frame takes 0.18.
    const float currentVol = MusicVolume();
    while (MusicVolume() > 0) {
        SetMusicVolume(MusicVolume() - 2 * currentVol * Time::deltaTime());
        co_await NextFrame();
    }
    if (musicPlayer) {
        musicPlayer->clip = clip;
        musicPlayer->Play();
    }
    while (MusicVolume() < target) {
        SetMusicVolume(MusicVolume() + 2 * target * Time::deltaTime());
        co_await NextFrame();
    }
    // The last step can overshoot: a target of 0.5 with 0.15 s frames climbs 0.15, 0.30, 0.45,
    // 0.60, and this brings it back to 0.5.
    SetMusicVolume(target);
    isChanging = false;
}

void SoundManager::FadeMusicVolume(float volume, float timeSec) {
    // Stops the old fade so that two of them never set the volume in turn; the new one starts from
    // the level reached.
    if (fadeIE) StopCoroutine(fadeIE);
    fadeIE = {};
    fadeIE = StartCoroutine(FadeMusicVolumeIE(volume, timeSec));
}

Sequence SoundManager::FadeMusicVolumeIE(float volume, float timeSec) {
    const float startVol = MusicVolume();
    float timer = 0;
    for (;;) {
        // A duration of 0 or less ends here on the first pass, before the division below. Longer
        // fades also finish here, exactly on the requested volume.
        if (timer >= timeSec) {
            SetMusicVolume(volume);
            fadeIE = {};
            co_return;
        }
        timer += Time::deltaTime();
        SetMusicVolume(startVol + (volume - startVol) * std::clamp(timer / timeSec, 0.0f, 1.0f));
        co_await WaitEndOfFrame();
    }
}

void SoundManager::PauseMusic() {
    if (musicPlayer && musicPlayer->isPlaying()) musicPlayer->Pause();
}

void SoundManager::StopMusic() {
    if (musicPlayer && musicPlayer->isPlaying()) musicPlayer->SetVolume(0.1f);
}

void SoundManager::ContinueMusic() {
    if (!musicBool_ || !musicPlayer) return;
    // Brings up a theme that StopMusic lowered to 0.1; a paused one resumes at the volume it had.
    if (musicPlayer->isPlaying()) musicPlayer->SetVolume(0.5f);
    else musicPlayer->UnPause();
}

float SoundManager::ChangeVolumn(float volume) {
    float before = MusicVolume();
    SetMusicVolume(volume);
    return before;
}

bool SoundManager::IsMusicPlaying() const { return musicPlayer && musicPlayer->isPlaying(); }

void SoundManager::Pause() {
    PauseMusic();
    PauseSFX();
}

void SoundManager::Continue() {
    if (musicBool_ && musicPlayer) musicPlayer->Play();
    if (soundBool_ && sfxPlayer) sfxPlayer->Play();
}

void SoundManager::Vibrate() {
    if (vibrateBool_) Haptics::Play(HapticPattern::Success, {.fallbackToVibration = false, .gamepadRumble = true});
}

void SoundManager::Play(SFX name, float volume, float delaySec) {
    if (Instance) Instance->PlaySFX(name, volume, delaySec);
}

void SoundManager::PlayWin() {
    if (!Instance) return;
    // An empty win list gives a null clip, which PlaySFX ignores, so the win effect below still
    // sounds.
    Instance->PlaySFX(Instance->soundPrefab.GetWinClip(), 0.8f, 0);
    Instance->PlaySFX(SFX::winSfx, 1, 0);
}

float SoundManager::MusicVolume() const { return musicPlayer ? musicPlayer->volume() : 0; }

void SoundManager::SetMusicVolume(float volume) {
    if (musicPlayer) musicPlayer->SetVolume(volume);
}

void SoundManager::Describe(nlohmann::json& out) const {
    out["sound"] = soundBool_;
    out["music"] = musicBool_;
    out["vibration"] = vibrateBool_;
    out["musicVolume"] = std::round(MusicVolume() * 100) / 100;
    out["musicClip"] = musicPlayer ? ClipName(musicPlayer->clip) : "";
    out["musicPlaying"] = IsMusicPlaying();
}

}  // namespace rungle
